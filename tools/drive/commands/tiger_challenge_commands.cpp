#include "drive/command.h"
#include "stone/booth/booth_manager.h"

namespace Quorvane {

/// A real tap on a guess button as soon as there is one, by a player who can see into the stone.
DRIVE_COMMAND(Guess, "guess right|wrong") {
    RunCommand(driver, "until-tappable TigerGameWnd/m_btnHave");
    const bool saysJade = BoothManager::Instance().CurrentUStone()->IsHaveCore == (words[0] == "right");
    RunCommand(driver, saysJade ? "tap TigerGameWnd/m_btnHave" : "tap TigerGameWnd/m_btnNohave");
}

} // namespace Quorvane
