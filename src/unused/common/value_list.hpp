#pragma once

#include "platform/containers.hpp"

#include <memory>
#include <string>

// A named number, as a line "name=value" of a value file gives it.
class TValue {
public:
    static std::shared_ptr<TValue> Create(const std::string& name, int value);

    // Writes "name=value" as one line to standard output.
    int PrintValue() const;

    std::string name;
    int value = 0;
};

// The named numbers of a value file, in file order.
class TValueList : public platform::List<TValue> {
public:
    // A missing file is fatal ("Error loading file " and the path).
    static std::shared_ptr<TValueList> Create(const std::string& path);

    int AddTValue(std::shared_ptr<TValue> value);
    int AddValue(const std::string& name, int value);
    // The n-th value from 0, null entries not counted; null when there is none.
    std::shared_ptr<TValue> GetValueByIndex(int n) const;
    // The first value whose name equals `name` exactly (case-sensitive); null when there is none.
    std::shared_ptr<TValue> GetValueByName(const std::string& name) const;
    int PrintList() const;
    // Adds a value for every line of the file: the name is the text before the first "=", as it stands; the
    // value is the number after it, read like any number of the data files.
    int Read(const std::string& path);
};
