#include "channel/stand_in/stand_in_windows.h"

#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/format.h"
#include "platform/publisher/local_publisher.h"
#include "platform/publisher/placeholder_video.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Quorvane {

/// Covers the game, with a countdown, for as long as a placeholder video plays.
class UI_PlaceholderVideoLogic final : public UIBase {
public:
    void Play(Ref<PlaceholderVideo> video) {
        UIHelper::AddButtonClick(m_CloseBtn, Bind(video.Get(), &PlaceholderVideo::Skip));
        StartRoutine(CountDown(video));
    }

private:
    void Init() override {
        FindWidget(m_Progress, "Root/m_Progress");
        FindWidget(m_Countdown, "Root/m_Countdown");
        FindWidget(m_CloseBtn, "Root/m_CloseBtn");
    }

    // The window stays until the video is disposed of, by when the reward has been paid: no tap can come between.
    Routine CountDown(Ref<PlaceholderVideo> video) {
        while (video) {
            if (video->IsPlaying() && video->Length() > 0) {
                m_Progress->SetValue(1 - video->SecondsLeft() / video->Length());
                m_Countdown->SetText(Format("{0} 秒后获得奖励", std::ceil(video->SecondsLeft())));
            }
            co_await NextFrame();
        }
        CloseSelf();
    }

    Ref<Slider> m_Progress;
    Ref<Text> m_Countdown;
    Ref<Button> m_CloseBtn;
};

/// The user agreement, the privacy terms or the feedback page of a game that has no publisher.
class UI_PublisherPageLogic final : public UIBase {
public:
    void Turn(PublisherSdk::Page page) {
        for (const Ref<Node>& sheet : m_Pages->Children())
            sheet->SetActive(sheet->SiblingIndex() == static_cast<int>(page));
        UIHelper::AddButtonClick(m_Confirm, [this, page] {
            CloseSelf();
            Service<LocalPublisher>().NotePageClosed(page);
        });
    }

private:
    void Init() override {
        FindWidget(m_Pages, "Root/m_Pages");
        FindWidget(m_Confirm, "Root/m_Confirm");
    }

    Ref<Node> m_Pages;
    Ref<Button> m_Confirm;
};

REGISTER_COMPONENT(UI_PlaceholderVideoLogic);
REGISTER_COMPONENT(UI_PublisherPageLogic);

void ShowStandInThroughWindows() {
    auto* publisher = FindService<LocalPublisher>();
    if (!publisher)
        return;
    publisher->videoStarted.Add([](Ref<PlaceholderVideo> video) {
        UIManager::Instance().OpenWndBy("PlaceholderVideoWnd")->GetComponent<UI_PlaceholderVideoLogic>()->Play(video);
    });
    publisher->pageOpened.Add([](PublisherSdk::Page page) {
        UIManager::Instance().OpenWndBy("PublisherPageWnd")->GetComponent<UI_PublisherPageLogic>()->Turn(page);
    });
}

} // namespace Quorvane
