// Hall module 12: the hall's string table. Other code reaches it through hall/api/hall_strings.h.
#pragma once

#include <cstdarg>
#include <memory>
#include <string>

#include "hall/api/nox_object.h"
#include "hall/runtime/text/res_manager.h"

namespace LxGame {

class ITinyXMLParser;

inline constexpr const char* g_lpNoxHallStrFile = "NSDKConfig/string.xml";

class IResManagerEvent : public KOR::IEvent {};

class IResMgr : public INoxObject {
public:
    static constexpr HallModule kModuleId = HallModule::ResMgr;

    // Copies at most `len` bytes and no terminator; answers the count.
    virtual int LoadString(unsigned id, char* buf, int len) = 0;
    // The text with its placeholders filled, terminated; answers its length.
    virtual int LoadStringByFormat(unsigned id, char* buf, int len, va_list arguments) = 0;
};

class CNoxResManagerImp : public KOR::IEventProducerImpl<IResManagerEvent, IResMgr> {
public:
    bool Initialize() override;
    void Unitialize() override;
    int LoadString(unsigned id, char* buf, int len) override;
    int LoadStringByFormat(unsigned id, char* buf, int len, va_list arguments) override;

    // An attribute of the parser's current element, or the empty text.
    static std::string GetAttrib(const ITinyXMLParser* parser, const char* name);

private:
    struct ReleaseTable {
        void operator()(IResManager* table) const { ReleaseResManager(&table); }
    };

    std::unique_ptr<IResManager, ReleaseTable> m_table;
};

}  // namespace LxGame
