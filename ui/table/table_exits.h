// The ways off the table. The game logic addresses the scene that was made last, so make any request to it first.
#pragma once

void GoToRoomSelection();
void GoToLogin();
