#pragma once
// The names every layer of the physics uses for the equations of state and
// the caloric properties, so that no layer keeps its own list or integer codes.

// The four equations of state.
enum class Equation {
    Liquid,    // Gibbs equation of liquid water; ignores v
    Steam,     // Helmholtz equation A; ignores p
    Dense,     // Helmholtz equation B; ignores p
    HotSteam,  // Helmholtz equation C; ignores p
};

// The caloric properties: J/(kg·K), J/kg, J/kg.
enum class Caloric { Entropy, Enthalpy, InternalEnergy };
inline constexpr Caloric kCalorics[] = {Caloric::Entropy, Caloric::Enthalpy, Caloric::InternalEnergy};
