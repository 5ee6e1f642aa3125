// The menu of the local player's buttons, which are known by their tags, and the rows that they form.
#pragma once

#include <functional>
#include <initializer_list>

#include "platform/engine/widgets/tap_layer.h"

class PlayMenu : public engine::Menu {
public:
    explicit PlayMenu(const std::function<void(int tag)>& onTap);

    bool Shows(int tag) const;
    void Show(std::initializer_list<int> tags, bool show = true);
    void HideAllButton();
    void Enable(std::initializer_list<int> tags, bool enable = true);

    // Both rows leave room on their left while the show-cards button is offered.
    void ShowRiseRow(bool show);
    // Never shown in trustee play.
    void ShowPlayRow(bool show);
    // After the show-cards button has come or gone.
    void RearrangeRows();

private:
    engine::Node& Item(int tag) const { return *ChildByTag(tag); }
    void PlaceFromCenter(int tag, float offset);
    float OffsetBeside(int tag) const;
};
