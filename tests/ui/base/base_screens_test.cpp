/*
 * Tests the base scene with its boxes, toasts and spinner on a Stage, by what reaches recording
 * layers and which nodes exist. The layers of a test append to one shared string, `heard`, so a
 * single comparison checks both who was told and in which order. The fixture also expects a log
 * without errors when the test ends.
 */
#include <gtest/gtest.h>

#include "game/hub/net_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/stage/stage.h"
#include "ui/base/base_scene.h"
#include "ui/base/loading_ani.h"
#include "ui/base/message_box.h"
#include "ui/base/toast.h"

namespace {

class RecordingLayer : public BaseLayer {
public:
    RecordingLayer(std::string name, std::string& heard) : m_heard(heard) { SetName(std::move(name)); }

    void OnDealStart() override { m_heard += Name(); }
    void OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME*) override { m_heard += Name(); }
    void OnMessageBoxEvent(int id, BoxAnswer answer) override {
        m_heard += std::to_string(id) + ":" + std::to_string(static_cast<int>(answer)) + " ";
    }
    bool OnTouchBegan(const engine::Touch&) override {
        m_heard += "touch ";
        return true;
    }

private:
    std::string& m_heard;
};

class BaseScreens : public testing::Test {
protected:
    ~BaseScreens() override { EXPECT_EQ(log.Errors(), std::vector<std::string>()); }

    RecordingLayer* AddLayer(const char* name) { return scene->AddNew<RecordingLayer>(name, heard); }
    static void FireDealStart() {
        VADNetManager::sharedNetManager()->GetEvtProcesser()->ProcessEvt(&IEvtDeal::OnDealStart);
    }
    int CountDimLayers() const {
        int count = 0;
        // The predicate never holds, as count is at least 1 when compared, so Find walks the whole
        // scene and meets every ColorLayer.
        stage.Find<engine::ColorLayer>([&](engine::ColorLayer&) { return ++count == 0; });
        return count;
    }

    // Declared before stage so as to outlive it: the layers on stage hold references to this
    // string.
    std::string heard;
    test::LogCapture log;
    test::Stage stage;
    BaseScene* scene = stage.Show(engine::Create<BaseScene>());
};

TEST_F(BaseScreens, LayersHearTheBusNewestFirstWhileTheSceneIsOnStage) {
    AddLayer("a");
    scene->AddNew<engine::Sprite>();
    AddLayer("b");
    FireDealStart();
    EXPECT_EQ(heard, "ba");

    // The reference keeps the replaced scene alive, so its silence comes from being off stage and
    // not from destruction.
    engine::Ref<BaseScene> offStage = scene;
    stage.Show();
    FireDealStart();
    EXPECT_EQ(heard, "ba");

    offStage = nullptr;
    stage.StepFrames();
    EXPECT_EQ(BaseScene::m_pCurrentScene, nullptr);
}

TEST_F(BaseScreens, TheSnapshotGoesByTag) {
    AddLayer("table ")->SetTag(0x0300);
    AddLayer("untagged ");
    AddLayer("box ")->SetTag(kMessageBoxTagBase + kBoxLeaveWhilePlaying);
    // Null will do, as the recording layers do not read the message. The box's layer, though the
    // newest, is missing from the expected text.
    scene->OnSynchroGameMsg(nullptr);
    EXPECT_EQ(heard, "untagged table ");
}

TEST_F(BaseScreens, ABoxIsModalAndAnswersByButtonOrBackKey) {
    AddLayer("")->SetTouchEnabled(true);
    VADMessageBox::Show(MessageType::LeaveCancel, kBoxLeaveWhilePlaying, "离开？");
    stage.StepSeconds(1);
    stage.Tap({5, 5});
    stage.Tap(stage.FindPicture("Messagebox_Cancel.png"));
    // Before its sheet is in and it shows, a box already takes the touches and the back key.
    VADMessageBox::Show(MessageType::OkCancel, kBoxOptionalUpdate, "");
    stage.Tap({5, 5});
    stage.PressBack();
    stage.Tap({5, 5});
    // The first tap and the one before the back key leave no trace, as a box swallowed them; the
    // last reaches the layer because both boxes are gone.
    EXPECT_EQ(heard, "9:1 24:2 touch ");
}

TEST_F(BaseScreens, OnlyNoticesStackAndTheSceneIsDimmedOnce) {
    scene->getUILayer();
    for (const int id : {kBoxKicked, kBoxKicked, kBoxNotice, kBoxNotice}) VADMessageBox::Show(MessageType::Ok, id, "x");
    stage.StepFrames();
    // Of the four boxes asked for, the repeated kBoxKicked is not added, while the repeated
    // kBoxNotice is.
    EXPECT_EQ(scene->ChildCount(), 4);
    EXPECT_EQ(CountDimLayers(), 1);
}

TEST_F(BaseScreens, UpToFourLinesStandBetweenTheTopOfABoxAndItsButton) {
    std::string text;
    for (int lines = 1; lines <= 4; ++lines) {
        text += "一行最多可以放下整整十六个汉字啊";
        VADMessageBox::Show(MessageType::Ok, kBoxNotice, text);
        stage.StepSeconds(1);
        const engine::Rect label = stage.FindText(text)->WorldBox();
        EXPECT_LT(label.Top(), stage.FindPicture("Messagebox_Bkg.png")->WorldBox().Top()) << lines;
        EXPECT_GT(label.y, stage.Find<engine::Button>()->WorldBox().Top()) << lines;
        // Notices stack, so this one is closed before the next, longer text; otherwise the lookups
        // could meet the old box.
        stage.PressBack();
    }
}

TEST_F(BaseScreens, AToastNeedsTheTipsLayerAndGoesByItself) {
    VADToast::Show(VADToast::Picture::NoLargerCards, 2);
    EXPECT_EQ(scene->ChildCount(), 0);

    engine::Node* tips = AddLayer("");
    tips->SetTag(kTipsLayerTag);
    for (const int picture : {1, 1, 2}) VADToast::Show(VADToast::Picture{picture}, 2);
    VADToast::Show(":1000;", "bitmap", 2);
    VADToast::Show("请稍候", "", 2);
    // Though shown with 2, the toasts end between 3.9 and 4.1 seconds; the two steps close in on
    // that moment.
    stage.StepSeconds(3.9);
    EXPECT_EQ(tips->ChildCount(), 3);
    stage.StepSeconds(0.2);
    EXPECT_EQ(tips->ChildCount(), 0);
}

TEST_F(BaseScreens, TheSpinnerBlocksTouchesUnlessToldOtherwiseAndIsForgottenWithItsScene) {
    AddLayer("")->SetTouchEnabled(true);
    LoadingAni::Show(false);
    LoadingAni::Show(false);
    stage.Tap({5, 5});
    EXPECT_EQ(heard, "");

    // One Hiden undoes both calls of Show; if they were counted, the next tap would still be
    // blocked.
    LoadingAni::Hiden();
    LoadingAni::Show(true);
    stage.Tap({5, 5});
    EXPECT_EQ(heard, "touch ");

    stage.Show();
    stage.StepFrames();
    // The spinner's scene has been replaced, and this call has to cope with that without a crash
    // or an error line.
    LoadingAni::Hiden();
}

}  // namespace
