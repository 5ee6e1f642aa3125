// How the chat panel reports what the player did.
#pragma once

enum class ChatButtonType { Send, PhrasesTab, FacesTab, RecordsTab, KeyboardOpened, KeyboardClosed };

class IChatOprationListner {
public:
    virtual void onChatButtonCliecked(ChatButtonType type) = 0;

protected:
    ~IChatOprationListner() = default;
};
