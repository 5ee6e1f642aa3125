// A login is complete once all four kinds of player detail have been answered and the game's configuration is read.
#pragma once

#include "hall/api/user_detail.h"

class LoginProgress {
public:
    // True when this answer was the last thing missing.
    bool NoteAnswer(int kind) {
        const bool wasComplete = IsComplete();
        m_answeredKinds |= kind & LxGame::kQueryAll;
        return !wasComplete && IsComplete();
    }
    void NoteConfiguration() { m_configurationRead = true; }
    bool IsComplete() const { return m_configurationRead && m_answeredKinds == LxGame::kQueryAll; }

private:
    int m_answeredKinds = 0;
    bool m_configurationRead = false;
};
