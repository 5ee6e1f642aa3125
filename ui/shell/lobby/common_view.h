// The lobby's bars: title, back, settings and help at the top, the player and his beans at the bottom. It also answers
// the back and menu keys, with or without its layout. It is no node: its scene owns it, and it works the widgets of a
// layout.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/nodes/sprite.h"
#include "platform/engine/text/bitmap_label.h"
#include "platform/engine/widgets/button.h"
#include "ui/base/base_scene.h"

class CommonView : public engine::KeyListener {
public:
    // Also adds the background. Without the layout there is no bar, but the keys still work.
    static std::unique_ptr<CommonView> Create(BaseScene& scene, int sceneTag);
    ~CommonView() override;

    void UpdateJoyalBean();
    static void OnMessageBoxEvent(int boxId, BoxAnswer answer);
    static bool IsOpenFromHall();

    bool OnBackKey() override;
    bool OnMenuKey() override;

private:
    CommonView(BaseScene& scene, int sceneTag, const engine::Layout& layout);

    // A widget that the layout lacks, or holds as another kind, is left out. The buttons take taps, and so does the
    // bean picture.
    template <class T = engine::Button>
    void OnRelease(std::string_view widget, std::function<void()> handler);
    template <class T = engine::Sprite>
    void Show(std::string_view widget, bool shown);
    void ButtonInit();
    void InitViewInfo();

    void OnBackButtonRelease();
    void OnPersonButtonRelease();
    void OnBuyJoyalBeanButtonRelease();
    void OnSettingButtonRelease();
    void OnHelpButtonRelease();
    static void OpenDaTing();
    static void LeaveGameSelection();

    BaseScene& m_scene;
    int m_sceneTag;
    engine::Layout m_layout;
    engine::BitmapLabel* m_beans = nullptr;  // Null without the layout.
};
