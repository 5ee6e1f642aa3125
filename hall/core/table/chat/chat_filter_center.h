// Hall module 13: runs one chat line at a time through a chain of filters and hands the result to its listeners.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "hall/api/nox_object.h"
#include "hall/core/table/players/player_detail.h"

namespace LxGame {

enum class ChatDirection { Incoming = 0, Outgoing = 1 };

struct tagChatFilterSpecialInfo {
    const tagPlayerDetail* sender = nullptr;  // never null while the line is filtered
    int16_t serverId = 0;
    int16_t realRoomId = 0;
    int16_t gameId = 0;
    int32_t flag = 1;
};

// A line on its way through the filters. All of it is borrowed; `context` comes back with the result.
struct ChatLine {
    ChatDirection direction = ChatDirection::Incoming;
    tagChatFilterSpecialInfo info{};
    const char* name = nullptr;
    const char* text = nullptr;
    const void* context = nullptr;
};

class IChatFilterEvent : public KOR::IEvent {
public:
    // The line, possibly with another name or text.
    virtual void OnChatFilterResult(const ChatLine& line) = 0;
    virtual void OnChatFilterFailed(int code) = 0;
    virtual void OnChatDisplayMessage(const char* text) = 0;
};

class IChatFilter : public KOR::IEventProducer {
public:
    // Answers with one IChatFilterEvent before it returns.
    virtual void Filter(const ChatLine& line) = 0;
};

class IChatFilterCenterEvent : public KOR::IEvent {
public:
    virtual void OnDisplayMessage(const char* /*text*/) {}
    virtual void OnFilterResult(uint32_t /*uin*/, const char* /*name*/, const char* /*text*/, const void* /*context*/) {
    }
    virtual void OnFilterFailed(int /*code*/) {}
};

class IChatFilterCenter : public INoxObject {
public:
    static constexpr HallModule kModuleId = HallModule::ChatFilterCenter;

    // Borrowed. False for null and for a filter that is held already.
    virtual bool AddChatFilter(IChatFilter* filter) = 0;
    virtual void RemoveChatFilter(IChatFilter* filter) = 0;
    virtual void FilterChatMessage(const ChatLine& line) = 0;
};

class CChatFilterCenterImpl final : public KOR::IEventProducerImpl<IChatFilterCenterEvent, IChatFilterCenter>,
                                    public IEventImpl<IChatFilterEvent> {
public:
    bool Initialize() override { return true; }
    void Unitialize() override;

    bool AddChatFilter(IChatFilter* filter) override;
    void RemoveChatFilter(IChatFilter* filter) override;
    void FilterChatMessage(const ChatLine& line) override;

private:
    void RunFilterAtCursor(const ChatLine& line);
    void OnChatFilterResult(const ChatLine& line) override;
    void OnChatFilterFailed(int code) override;
    void OnChatDisplayMessage(const char* text) override;

    std::vector<IChatFilter*> m_filters;
    size_t m_cursor = 0;
};

}  // namespace LxGame
