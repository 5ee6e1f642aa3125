/*
 * Loads a string table into a map from number to text and serves the entries raw or with their
 * placeholders filled. Initialize walks the XML once and copies what it needs, so the parser is
 * gone before the first lookup. Both lookups go through TextOf, which turns an unknown id into an
 * empty text.
 */
#include "hall/runtime/text/res_manager.h"

#include <map>
#include <utility>

#include "common/numbers.h"
#include "hall/api/file_mgr.h"
#include "hall/api/nox_logger.h"
#include "hall/runtime/text/placeholder_format.h"
#include "hall/runtime/text/xml_parser.h"

namespace LxGame {
namespace {

constexpr size_t kMaxTextLength = 1024;

class CResManagerImp final : public IResManager {
public:
    bool Initialize(const char* xmlFile) override;
    void Finalize() override { m_texts.clear(); }
    int LoadString(unsigned id, char* buf, int len) override;
    int LoadStringByFormat(unsigned id, char* buf, int len, va_list arguments) override;

private:
    std::string_view TextOf(unsigned id) const;

    std::map<unsigned, std::string> m_texts;
};

// FindElem only selects the element; IntoElem makes it the container that the next FindElem
// searches.
bool EnterElement(ITinyXMLParser& xml, const char* name) {
    return xml.FindElem(name) && xml.IntoElem();
}

bool CResManagerImp::Initialize(const char* xmlFile) {
    if (!xmlFile) return false;
    const auto content = ReadNeededFile(xmlFile);
    if (!content) {
        GetNoxLoggerInstance()->OutputErrLog("Cannot open the string table %s", xmlFile);
        return false;
    }

    const XmlParserPtr xml(CreateXMLParser());
    if (!xml->SetDoc(content->c_str()) || !EnterElement(*xml, "NOX") || !EnterElement(*xml, "String")) {
        ReportUnreadableFile(xmlFile);
        return false;
    }
    // Every call moves on to the next sibling, and the loop ends when none is left. The map is not
    // emptied first, so a second Initialize adds to it.
    while (xml->FindElem()) {
        const auto id = common::LeadingNumber<unsigned>(xml->Attrib("id").value_or(""));
        m_texts.emplace(id, xml->Attrib("str").value_or("").substr(0, kMaxTextLength));
    }
    return true;
}

int CResManagerImp::LoadString(unsigned id, char* buf, int len) {
    return buf && len > 0 ? static_cast<int>(TextOf(id).copy(buf, len)) : 0;
}

int CResManagerImp::LoadStringByFormat(unsigned id, char* buf, int len, va_list arguments) {
    return FormatPlaceholders(TextOf(id), buf, len, arguments);
}

std::string_view CResManagerImp::TextOf(unsigned id) const {
    const auto found = m_texts.find(id);
    return found != m_texts.end() ? found->second : std::string_view();
}

}  // namespace

bool CreateResManager(IResManager** out) {
    if (out) *out = new CResManagerImp;
    return out;
}

void ReleaseResManager(IResManager** manager) {
    // The caller's pointer is null before the object goes, so a second release does nothing.
    if (manager) delete std::exchange(*manager, nullptr);
}

}  // namespace LxGame
