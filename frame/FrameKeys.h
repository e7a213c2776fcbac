#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/FrameInput.h"
#include "model/FileKeys.h"

namespace kivrel {

// One feature's reading of a file in progress.
class PartReading {
public:
    virtual ~PartReading() = default;
    // Its part of `input`, from its lines; throws FrameFileError.
    virtual void Build(FrameInput& input) const = 0;
};

// A key of the table, its feature's types hidden.
struct KeyRow {
    std::string_view name;
    int place = 0;
    bool required = false;
    bool repeats = false;
    std::size_t part = 0;  // index of its feature's reading
    std::function<void(PartReading&, const KeyLine&)> read;
    std::function<void(std::string&, const FrameInput&)> write;
};

// Every key of a frame file. Each feature joins with its own rows and the
// field of FrameInput they fill.
class KeyTable {
public:
    // The structure's own keys fill the FrameStructure that FrameInput is.
    template <class Reading>
    void Join(const FileKeys<Reading, FrameStructure>& keys) {
        Add(
            keys, [](auto& input) -> auto& { return AsStructure(input); });
    }
    // A feature's keys fill the field `member`.
    template <class Reading, class Part>
    void Join(const FileKeys<Reading, Part>& keys, Part FrameInput::*member) {
        Add(
            keys, [member](auto& input) -> auto& { return input.*member; });
    }

    // The rows as joined: a feature's in its own order, features in the
    // order they joined.
    const std::vector<KeyRow>& Rows() const { return rows_; }
    // The row of `name`, or none.
    const KeyRow* Find(std::string_view name) const;
    // A fresh reading of every feature, by KeyRow::part, for the file `fileName`.
    std::vector<std::unique_ptr<PartReading>> StartReading(const std::string& fileName) const;
    // Every key's lines, by ascending place.
    void Write(std::string& text, const FrameInput& input) const;

private:
    template <class Reading, class Part, class Access>
    struct Erased : PartReading {
        Erased(const std::string& fileName, void (*build)(const Reading&, Part&, FrameStructure&),
               Access access)
            : reading(fileName), build(build), access(access) {}
        void Build(FrameInput& input) const override { build(reading, access(input), input); }
        Reading reading;
        void (*build)(const Reading&, Part&, FrameStructure&);
        Access access;
    };

    static FrameStructure& AsStructure(FrameInput& input) { return input; }
    static const FrameStructure& AsStructure(const FrameInput& input) { return input; }

    template <class Reading, class Part, class Access>
    void Add(const FileKeys<Reading, Part>& keys, Access access) {
        using Reader = Erased<Reading, Part, Access>;
        const std::size_t part = starts_.size();
        starts_.push_back([build = keys.build, access](const std::string& fileName) {
            return std::unique_ptr<PartReading>(std::make_unique<Reader>(fileName, build, access));
        });
        for (const FileKey<Reading, Part>& key : keys.keys)
            rows_.push_back(KeyRow{
                .name = key.name,
                .place = key.place,
                .required = key.required,
                .repeats = key.repeats,
                .part = part,
                .read =
                    [read = key.read](PartReading& reading, const KeyLine& line) {
                        read(static_cast<Reader&>(reading).reading, line);
                    },
                .write = [write = key.write, access](
                             std::string& text,
                             const FrameInput& input) { write(text, access(input), input); }});
    }

    std::vector<KeyRow> rows_;
    std::vector<std::function<std::unique_ptr<PartReading>(const std::string&)>> starts_;
};

// The frame file's keys. A feature with keys of its own declares them in
// its folder as a FileKeys of the part of the frame input they fill (see
// model/FileKeys.h), adds that part to FrameInput and joins here by one line.
const KeyTable& FrameFileKeys();

}  // namespace kivrel
