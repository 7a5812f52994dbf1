#include "card/chat/ChatClient.h"
#include "card/controller/main/MainController.h"
#include "card/controller/stage/StageController.h"
#include "card/controller/teamMaze/TeamMazeController.h"
#include "card/model/teamMaze/TeamMazeModel.h"
#include "card/view/chat/ChatView.h"
#include "card/view/teamMaze/TeamMazeMainView.h"

namespace card::teamMaze {

void TeamMazeController::installServices() {
  // The way in: a campaign stage of type 4 asks for the tower list.
  stage::StageController::hooks().showTeamMaze = [](stage::StageVo& stage) {
    TeamMazeController::getInstance().mainView().setStageName(stage);
    TeamMazeModel::getInstance().showMazeList(stage);
  };
  // Every frame above id 1999 of the home chat connection.
  chat::ChatClient::Hooks& client = chat::ChatClient::hooks();
  client.teamMazePack = [](int16_t id, int32_t length, const platform::ByteArray& body) {
    TeamMazeModel::getInstance().packHandler(id, length, body);
  };
  // The client reports every loss of the home connection through this hook
  // (the live battles' markers hang on it too): a player waiting in a hall
  // or a room hears of it instead of waiting for a reply.
  client.lostInLiveFight = [before = client.lostInLiveFight] {
    if (before) before();
    TeamMazeModel::getInstance().connectionLost();
  };
  chat::ChatView::hooks().teamMazeInvite = [](const std::string& payload) {
    TeamMazeController::getInstance().getChatInvite(payload);
  };
  hooks().showUIAction = [](int entrance) { main::MainController::getInstance().showUIAction(entrance); };
}

}  // namespace card::teamMaze
