// A business and what happened to it, on their way to a notify thread. The item decides whether the business lives on:
// one that it does not hand back to the manager ends with it, and so does its chain.
#pragma once

#include <optional>

#include "service/business/business_base.h"
#include "service/business/manager/notify_thread.h"

namespace Business {
class CBusinessManager;
}

class CBusinessNotifyTheadItemBase : public CNotifyThreadItem {
public:
    // The manager is borrowed. Either may be null.
    CBusinessNotifyTheadItemBase(Business::BusinessPtr business, Business::CBusinessManager* manager)
        : m_business(std::move(business)), m_manager(manager) {}

    // Waits for the business's turn and handles it.
    void OnNotify() final;

protected:
    virtual void Handle(Business::CBusinessBase& business) = 0;

    // Lets go of the business and leaves its chain whole.
    void KeepBusinessAlive() { m_business.reset(); }
    void PushIntoSendQueue(Business::BusinessPtr business);
    void PushIntoRunningQueue(Business::BusinessPtr business);
    // The business, or the one for which it acts, waits for a further reply.
    void ReliveRunning();
    // Queues the next business, which from then on no longer hears of this one's errors.
    void GoNext();
    // Ends the business and its chain.
    void DeleteNext();
    void ErrorNotifyNext(int32_t code, const Business::ReportData& data);

    Business::BusinessPtr m_business;
    Business::CBusinessManager* const m_manager;
};

class CBusinessErrorNotifyItem : public CBusinessNotifyTheadItemBase {
public:
    // The text, if any, is reported as the error's data.
    CBusinessErrorNotifyItem(Business::BusinessPtr business, int32_t code, std::optional<std::string> text,
                             Business::CBusinessManager* manager)
        : CBusinessNotifyTheadItemBase(std::move(business), manager), m_code(code), m_text(std::move(text)) {}

protected:
    void Handle(Business::CBusinessBase& business) override;

private:
    const int32_t m_code;
    const std::optional<std::string> m_text;
};

class CBusinessReceivedSsoDataNotifyItem : public CBusinessNotifyTheadItemBase {
public:
    CBusinessReceivedSsoDataNotifyItem(Business::BusinessPtr business, CSSOData reply,
                                       Business::CBusinessManager* manager)
        : CBusinessNotifyTheadItemBase(std::move(business), manager), m_reply(std::move(reply)) {}

protected:
    void Handle(Business::CBusinessBase& business) override;

private:
    void Deliver(Business::CBusinessBase& business);
    void SendAgain();
    void CloseConnection();
    void BarAccount();

    const CSSOData m_reply;
};

// Its business stays in the push centre, whatever the packet says.
class CBusinessReceivedPushNotifyItem : public CBusinessReceivedSsoDataNotifyItem {
public:
    using CBusinessReceivedSsoDataNotifyItem::CBusinessReceivedSsoDataNotifyItem;

protected:
    void Handle(Business::CBusinessBase& business) override;
};
