/*
 * Keeps one evaluator for the whole program, built on first use.
 */
#include "fast/FastEvaluation.h"

#include "fast/FastPhysics.h"

const PhysicsEvaluation& FastEvaluation()
{
    static const FreshForEachCall<FastPhysics> fast;
    return fast;
}
