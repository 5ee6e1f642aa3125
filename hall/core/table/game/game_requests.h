// What the hall does about the requests that the game hands in as "other messages".
#pragma once

#include "common/bytes.h"

namespace LxGame {

class IMainSvrProtocolManager;

// `code` is a GameRequest. An unknown one is ignored, and so is one without its data.
void ProcessGameRequest(IMainSvrProtocolManager& mainServer, long code, common::ByteView data);

}  // namespace LxGame
