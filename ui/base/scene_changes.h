// The scenes that the table can leave for. The shell, which holds them, defines these.
#pragma once

class BaseScene;

// Each gives an initialised scene for the director, or null.
BaseScene* CreateLoginScene();
BaseScene* CreateSelectRoomScene();
