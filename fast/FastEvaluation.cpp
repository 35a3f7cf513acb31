#include "fast/FastEvaluation.h"

#include "fast/FastPhysics.h"

namespace {

class FastCallEvaluation final : public PhysicsEvaluation {
public:
    void RunCall(Use& use) const override
    {
        FastPhysics fast;
        use(fast);
    }
};

}  // namespace

const PhysicsEvaluation& FastEvaluation()
{
    static const FastCallEvaluation fast;
    return fast;
}
