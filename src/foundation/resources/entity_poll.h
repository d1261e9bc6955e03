#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace Quorvane {

class Node;

/// Keeps idle copies of models that come and go often, by model id. The scene owns them; the pool only knows them.
class EntityPoll {
public:
    EntityPoll() = default;
    explicit EntityPoll(std::string_view /*rootName*/) {}

    /// An active instance: an idle one, or else a new copy. `modelPath` is the bundle, with its ".ab".
    Ref<Node> Get(int modelId, std::string_view modelPath, std::string_view modelName);

    /// The first instance of a model becomes its template, and a copy of it goes into the pool.
    void Store(int modelId, Ref<Node> go);

    int GetModelCount(int modelId) const;

    /// Forgets the idle instances without destroying them.
    void Clear() { entityPool.clear(); }

private:
    std::map<int, std::vector<Ref<Node>>> entityPool;
    std::map<int, Ref<Node>> entityTemplate;
};

} // namespace Quorvane
