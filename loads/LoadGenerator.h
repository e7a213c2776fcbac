#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/FrameModel.h"
#include "runtime/Errors.h"

// The description of a frame's lateral loads from which its level forces are
// generated: an equivalent static seismic force or a wind pressure. Every
// value is in the frame's units (forces, lengths, force per length squared).
namespace kivrel::loads {

enum class Kind { Seismic, Wind };

struct SeismicLoads {
    Row weights{};  // w_x, one a level from the roof
    // The base shear: V itself or C_s times the total weight, one of them.
    std::optional<double> baseShear;
    std::optional<double> coefficient;
    // The distribution exponent k, or the fundamental period T it follows from.
    std::optional<double> exponent;
    std::optional<double> period;
    // T is the frame's own fundamental period (`seismic-period structure`):
    // `period` holds it once the modes have resolved it.
    bool periodFromStructure = false;
    bool topForce = false;  // the concentrated roof force F_t
    double share = 1.0;     // of the building's force, taken by this frame
    friend bool operator==(const SeismicLoads&, const SeismicLoads&) = default;
};

struct PressurePoint {
    double height = 0;  // above the base
    double pressure = 0;
    friend bool operator==(const PressurePoint&, const PressurePoint&) = default;
};

struct WindLoads {
    // The net pressure: one for the whole height, or a profile linear between
    // its points and constant beyond the first and the last.
    std::optional<double> pressure;
    std::vector<PressurePoint> profile;
    std::optional<double> tributary;  // b, the spacing of the frames; no default
    double parapet = 0;               // above the roof
    friend bool operator==(const WindLoads&, const WindLoads&) = default;
};

struct LoadGenerator {
    Kind kind = Kind::Seismic;
    SeismicLoads seismic;  // the inputs of the kind in use; the other stays default
    WindLoads wind;
    friend bool operator==(const LoadGenerator&, const LoadGenerator&) = default;
};

// The input a bad value belongs to, so that a file can name its line and a
// window its control.
enum class Field {
    Weights,
    BaseShear,
    Coefficient,
    Exponent,
    Period,
    TopForce,
    Share,
    Pressure,
    Profile,
    Tributary,
    Parapet,
    Heights,  // the frame's storey heights
};

// A generator input that yields no loads; the message names the value.
class LoadsError : public Error {
public:
    LoadsError(Field field, const std::string& message) : Error(message), field_(field) {}
    Field Where() const { return field_; }

private:
    Field field_;
};

// The same generator in other units: forces times `force`, lengths times
// `length`, pressures times force over length squared.
void ScaleGenerator(LoadGenerator& generator, double force, double length);

}  // namespace kivrel::loads
