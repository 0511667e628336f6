/*
 * Builds a list of named numbers from a text file and looks them up by walking the list from the
 * front. Create makes an empty list and lets Read fill it. Read appends one entry per line, so
 * reading a second file into the same list adds to what is there.
 */
#include "unused/common/value_list.hpp"

#include "common/errors.hpp"
#include "common/ini_lines.hpp"
#include "common/numbers.hpp"
#include "platform/file_stream.hpp"

#include <iostream>

namespace {

std::unique_ptr<platform::FileStream> OpenForReading(const std::string& path) {
    std::unique_ptr<platform::FileStream> stream = platform::FileStream::Open(path, platform::OpenMode::Read);
    if (!stream) {
        ccRunTimeError("Error loading file " + path, 1);
    }
    return stream;
}

} // namespace

std::shared_ptr<TValue> TValue::Create(const std::string& name, const int value) {
    auto created = std::make_shared<TValue>();
    created->name = name;
    created->value = value;
    return created;
}

int TValue::PrintValue() const {
    std::cout << name << "=" << value << std::endl;
    return 0;
}

std::shared_ptr<TValueList> TValueList::Create(const std::string& path) {
    auto list = std::make_shared<TValueList>();
    list->Read(path);
    return list;
}

int TValueList::AddTValue(std::shared_ptr<TValue> value) {
    Add(std::move(value));
    return 0;
}

int TValueList::AddValue(const std::string& name, const int value) {
    return AddTValue(TValue::Create(name, value));
}

// The null test comes before the increment, so only real entries are counted: in the list A, null,
// B, index 1 gives B. A negative n matches nothing and gives null.
std::shared_ptr<TValue> TValueList::GetValueByIndex(const int n) const {
    int index = 0;
    for (const std::shared_ptr<TValue>& entry : Elements()) {
        if (entry && index++ == n) {
            return entry;
        }
    }
    return nullptr;
}

// Names may repeat, since adding does not check for them. The earliest entry wins here, and later
// ones are reached only by index.
std::shared_ptr<TValue> TValueList::GetValueByName(const std::string& name) const {
    for (const std::shared_ptr<TValue>& entry : Elements()) {
        if (entry && entry->name == name) {
            return entry;
        }
    }
    return nullptr;
}

int TValueList::PrintList() const {
    for (const std::shared_ptr<TValue>& entry : Elements()) {
        if (entry) {
            entry->PrintValue();
        }
    }
    return 0;
}

int TValueList::Read(const std::string& path) {
    const std::unique_ptr<platform::FileStream> stream = OpenForReading(path);
    while (!stream->Eof()) {
        const std::string line = stream->ReadLine();
        // No line is skipped, so a blank line also becomes an entry and takes up an index.
        AddValue(ccIniFirstString(line), ccTextToInt(ccIniLastString(line)));
    }
    stream->Close();
    return 0;
}
