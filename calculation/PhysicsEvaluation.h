#pragma once
// Where a computing call gets its physics. The calculation itself knows only
// the plain functions called one by one; the program and the tools give it
// the fast evaluation of the same numbers (fast/FastEvaluation.h).
#include "calculation/StatePhysics.h"

class PhysicsEvaluation {
public:
    // What one computing call does with the physics.
    class Use {
    public:
        virtual void operator()(StatePhysics& physics) = 0;

    protected:
        ~Use() = default;
    };

    virtual ~PhysicsEvaluation() = default;
    // Runs the use on a physics made fresh for this one call.
    virtual void RunCall(Use& use) const = 0;
};

// The evaluation that makes a Physics of its own for each computing call.
template <class Physics>
class FreshForEachCall final : public PhysicsEvaluation {
public:
    void RunCall(Use& use) const override
    {
        Physics physics;
        use(physics);
    }
};

// The plain functions, one call at a time.
const PhysicsEvaluation& PlainEvaluation();
