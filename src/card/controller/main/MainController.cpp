#include "card/controller/main/MainController.h"

#include "platform/core/Log.h"

namespace card::main {

void MainController::backToMainView() { platform::Log::debug("main", "backToMainView"); }

}  // namespace card::main
