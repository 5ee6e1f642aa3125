// The three kinds of file: read through stdio, mapped into memory, or a window onto another file.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "hall/api/file_mgr.h"

namespace LxGame {

class CFile : public IFile {
public:
    CFile(std::string name, std::string mode);

    bool OpenFile() override;
    uint32_t Read(void* buffer, uint32_t length) override;
    uint32_t Write(const void* buffer, uint32_t length) override;
    bool Seek(long offset, int whence) override;
    long Tell() const override;
    // As it was when the file was opened.
    uint32_t Size() const override { return m_size; }
    const uint8_t* GetFilePtr() const override { return nullptr; }
    const uint8_t* GetCurrPtr() const override { return nullptr; }
    const std::string& GetFileName() const override { return m_name; }

private:
    struct Close {
        void operator()(std::FILE* handle) const { std::fclose(handle); }
    };

    std::unique_ptr<std::FILE, Close> m_handle;
    uint32_t m_size = 0;
    std::string m_name;
    std::string m_mode;
};

// A read-only file that keeps its own position, which never leaves it.
class ReadOnlyFile : public IFile {
public:
    uint32_t Read(void* buffer, uint32_t length) override;
    uint32_t Write(const void*, uint32_t) override { return 0; }
    bool Seek(long offset, int whence) override;
    long Tell() const override { return m_position; }
    const uint8_t* GetCurrPtr() const override;
    const std::string& GetFileName() const override { return m_name; }

protected:
    explicit ReadOnlyFile(std::string name) : m_name(std::move(name)) {}

private:
    // The stretch lies inside the file and is not empty. Answers the bytes read.
    virtual uint32_t ReadAt(uint32_t position, void* buffer, uint32_t length) = 0;

    uint32_t m_position = 0;
    std::string m_name;
};

class CFileMapped : public ReadOnlyFile {
public:
    explicit CFileMapped(std::string path) : ReadOnlyFile(std::move(path)) {}

    bool OpenFile() override;
    uint32_t Size() const override { return m_size; }
    const uint8_t* GetFilePtr() const override { return m_mapping; }

private:
    ~CFileMapped() override;
    uint32_t ReadAt(uint32_t position, void* buffer, uint32_t length) override;

    uint8_t* m_mapping = nullptr;
    uint32_t m_size = 0;
};

// A stretch of a container file, which it keeps alive. Reading moves the container's position.
class CFileInLib : public ReadOnlyFile {
public:
    CFileInLib(IFile* container, uint32_t offset, uint32_t size, std::string name);

    // Refuses a stretch that reaches past the container's end.
    bool OpenFile() override;
    uint32_t Size() const override { return m_size; }
    const uint8_t* GetFilePtr() const override;

private:
    uint32_t ReadAt(uint32_t position, void* buffer, uint32_t length) override;

    FileRef m_container;
    uint32_t m_offset;
    uint32_t m_size;
};

// Hands the new file back when it opens; otherwise drops it and answers null.
FileRef OpenOrDrop(IFile* file);

}  // namespace LxGame
