#pragma once

#include "Engine/core/Handle.h"

#include <map>

namespace zeph {

/// Keeps the GPU's copies of meshes or textures for as long as their sources live.
template <class Source, class Copy>
class GpuCache {
public:
    /// Made on first use. A source that is uploaded in several forms has a copy for each.
    Copy& CopyOf(const Source& source, int form = 0) {
        return m_Entries.try_emplace({&source, form}, source).first->second.Uploaded;
    }

    /// Call it before each round of `CopyOf`, as a new source may have a dead one's address.
    void DropDead() {
        std::erase_if(m_Entries, [](const auto& entry) { return !entry.second.Original; });
    }

private:
    struct Entry {
        explicit Entry(const Source& source) : Original(source) {}

        Handle<const Source> Original;
        Copy Uploaded;
    };

    std::map<std::pair<const Source*, int>, Entry> m_Entries;
};

}  // namespace zeph
