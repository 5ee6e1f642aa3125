// The one persistent store of the service stack: keys and byte strings, mirrored into an enciphered file at every
// change. Safe on any thread; it never calls out while it holds its lock.
#pragma once

#include <string>
#include <vector>

#include "common/bytes.h"
#include "service/transport/config/serial_objects.h"
#include "service/transport/global_data.h"
#include "service/transport/threads/thread_sync.h"

namespace MConfig {

class CConfig {
public:
    static CConfig* getConfigInstance();

    void setSaveRootPath(const std::string& path);
    // The file's key comes from it: a file can be read only under the identifier that it was written under.
    void setImei(const std::string& id);
    // Replaces the content with the file's. A damaged file is deleted.
    void loadConfig();

    // Empty for a key that is absent.
    std::string getConfig(const std::string& key) const;
    // With an empty key or prefix these three do nothing.
    void setConfig(const std::string& key, const std::string& value);
    void removeConfig(const std::string& key);
    // The values of the keys that begin with the prefix, in key order.
    std::vector<std::string> getConfigList(const std::string& prefix) const;

    std::string GetCryptKey() const;
    // Shows nothing: the values are tickets and keys.
    void DumpAll() const {}

private:
    // Without a root path the file would be at the root of the file system. The store then lives in memory only,
    // as when its file cannot be created.
    bool HasFile() const { return !m_rootPath.empty(); }
    std::string FilePath() const;
    bool Restore(common::ByteView file);
    void SaveToFile();

    mutable VThread::CThreadSync m_lock;
    std::string m_rootPath;
    std::string m_imei = CGlobalData::kDefaultImei;
    CConfigStoreSO m_store;
    // The file is there but could not be read, so a save would replace accounts that were never loaded.
    bool m_fileUnread = false;
};

// Two lower-case hexadecimal digits and a blank for each byte.
std::string bin2str(common::ByteView bytes);

}  // namespace MConfig
