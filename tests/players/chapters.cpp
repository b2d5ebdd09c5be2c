/*
 * Defines a driver command that boots the game, then passes the chapter number on to the asset
 * loader, or throws a DriverError if there is no handler after the boot.
 */
#include "career/frontend/dlc_handler.hpp"
#include "services/constants/constant.hpp"
#include "tools/driver/command.hpp"

namespace {

// Starts a chapter's load as its episode card does.
const Command kChapter{"chapter NUMBER", [](Driver& game, const Arguments& words, Answer&) {
                           game.Boot();
                           if (!DLCHandler::Instance) throw DriverError("the chapter handler is not there yet");
                           // Set before LoadAssets, so that the number is already in place when
                           // the load begins.
                           Constant::DLCDownloadingChapterNo = words.Whole(0);
                           DLCHandler::Instance->LoadAssets(words.Whole(0));
                       }};

}  // namespace
