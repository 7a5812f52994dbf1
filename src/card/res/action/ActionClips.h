#pragma once
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace card::res {

// The activities panel's clips, drawn in code with the child names its
// view and faces look up: the tab strip (mc_ActionPanel), the events face
// and its row, the sign-reward face and its row, the welfare face and its
// pay row, the lasting-login face and its day row, the welfare tab's badge
// and the banner's loading spinner.
class ActionClips {
 public:
  // Where the faces stand in the panel, and their size.
  static constexpr double kFaceX = 40;
  static constexpr double kFaceY = 112;
  static constexpr double kFaceWidth = 880;
  static constexpr double kFaceHeight = 516;
  // The events row: the banner's size.
  static constexpr double kBannerWidth = 880;
  static constexpr double kBannerHeight = 233;
  // The sign-reward row and the welfare pay row.
  static constexpr double kRewardRowWidth = 560;
  static constexpr double kWelfareRowWidth = 800;
  static constexpr double kFrameSize = 100;
  // The lasting-login face and its day row.
  static constexpr double kLoginPanelX = 80;
  static constexpr double kLoginPanelY = 24;
  static constexpr double kLoginPanelWidth = 800;
  static constexpr double kLoginPanelHeight = 592;
  static constexpr double kLoginRowWidth = 760;
  static constexpr double kLoginFrameSize = 80;

  // mc_ActionPanel: the dimmed screen and the panel's plate, mc_selectMenu
  // (btn_reward, btn_announcement, btn_weibo with mc_weiboTitle and
  // mc_welfareTitle, each tab of three frames: normal, pressed, selected;
  // btn_cost, btn_close) and mc_bar (the track mc_bar, the thumb mc_slipBar).
  static std::unique_ptr<platform::Sprite> actionPanel();
  // mc_AnnouncementPanel with the clock mc_serverTime (txt_serverTime).
  static std::unique_ptr<platform::Sprite> announcementPanel();
  // mc_AnnouncementContent: the banner's place, btn_takeGift, btn_detail.
  static std::unique_ptr<platform::Sprite> announcementContent();
  // mc_Loading: a spinner of twelve frames, stopped at the first.
  static std::unique_ptr<platform::MovieClip> loading();
  // mc_RewardPanel with the final award's backdrop mc_diwen.
  static std::unique_ptr<platform::Sprite> rewardPanel();
  // mc_RewardContent: mc_rewardFrame, txt_rewardData, txt_rewardInfo.
  static std::unique_ptr<platform::Sprite> rewardContent();
  // mc_WeiboPanel: mc_levelReward (txt_title, txt_desc, btn_getReward,
  // mc_got, mc_unfed, the picture's place mc_levelIcon), the share block
  // mc_weiboContent (txt_weiboInfo) and the title clip title_weibo.
  static std::unique_ptr<platform::Sprite> weiboPanel();
  // mc_welfareBar: mc_welfareIcon, txt_title, txt_desc, btn_getReward,
  // mc_got, mc_unfed.
  static std::unique_ptr<platform::Sprite> welfareBar();
  // mc_LoginRewardPanel with btn_close.
  static std::unique_ptr<platform::Sprite> loginRewardPanel();
  // mc_LoginRewardBanner: mc_headGroup (the picture's place, with the frame
  // mc_headIcon), txt_day, txt_reward, btn_receive, mc_received,
  // mc_unreceived.
  static std::unique_ptr<platform::Sprite> loginRewardBanner();
  // anim_RectButtonEffect: a glowing frame that pulses on a loop.
  static std::unique_ptr<platform::MovieClip> rectButtonEffect();

  // A plate button with its label (taps land on the button itself).
  static std::unique_ptr<platform::Sprite> button(const std::string& name, const std::string& label, double width,
                                                  double height, uint32_t fill);
};

}  // namespace card::res
