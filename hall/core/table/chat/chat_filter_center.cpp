#include "hall/core/table/chat/chat_filter_center.h"

#include <algorithm>

namespace LxGame {

void CChatFilterCenterImpl::Unitialize() {
    while (!m_filters.empty()) RemoveChatFilter(m_filters.back());
}

bool CChatFilterCenterImpl::AddChatFilter(IChatFilter* filter) {
    if (!filter || std::ranges::find(m_filters, filter) != m_filters.end()) return false;
    filter->AddListener<IChatFilterEvent>(this);
    m_filters.push_back(filter);
    return true;
}

void CChatFilterCenterImpl::RemoveChatFilter(IChatFilter* filter) {
    if (std::erase(m_filters, filter) > 0) filter->RemoveListener<IChatFilterEvent>(this);
}

void CChatFilterCenterImpl::FilterChatMessage(const ChatLine& line) {
    m_cursor = 0;
    RunFilterAtCursor(line);
}

void CChatFilterCenterImpl::RunFilterAtCursor(const ChatLine& line) {
    if (m_cursor < m_filters.size()) return m_filters[m_cursor]->Filter(line);
    FireEvent(&IChatFilterCenterEvent::OnFilterResult, line.info.sender->uin, line.name, line.text, line.context);
}

void CChatFilterCenterImpl::OnChatFilterResult(const ChatLine& line) {
    ++m_cursor;
    RunFilterAtCursor(line);
}

void CChatFilterCenterImpl::OnChatFilterFailed(int code) {
    FireEvent(&IChatFilterCenterEvent::OnFilterFailed, code);
}

void CChatFilterCenterImpl::OnChatDisplayMessage(const char* text) {
    FireEvent(&IChatFilterCenterEvent::OnDisplayMessage, text);
}

}  // namespace LxGame
