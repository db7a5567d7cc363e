// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

// Least-squares fits of a law to measured points (x, y), as the modelling
// window offers them. The numbers come from GSL: its linear least squares for
// the laws linear in their parameters, its Levenberg-Marquardt solver for the
// power law and the exponential.
namespace grapher {

enum class Model {
    Proportional,  // y = a·x
    Affine,        // y = a·x + b
    Power,         // y = a·xⁿ
    Exponential,   // y = a·exp(b·x)
    Quadratic,     // y = a·x² + b·x + c
};

inline constexpr std::array<Model, 5> kModels{Model::Proportional, Model::Affine, Model::Power,
                                              Model::Exponential, Model::Quadratic};

// The law as the window lists it: "y = a·x".
QString modelText(Model model);
// The law as a column title: plain characters that a saved set-up can hold
// ("a·x^n" rather than "a·xⁿ").
QString modelTitle(Model model);
// The names of the parameters, in the order of Fit::parameters.
std::vector<QString> parameterNames(Model model);
int parameterCount(Model model);

// The law's value at x with the given parameters.
double modelValue(Model model, std::span<const double> parameters, double x);

struct Fit {
    Model model = Model::Proportional;
    std::vector<double> parameters;
    // Standard uncertainties of the parameters; empty when there are exactly as
    // many points as parameters, so that nothing measures the scatter.
    std::vector<double> uncertainties;
    double residualSd = 0;  // sqrt(sum of squared residuals / (points - parameters))
    double rSquared = 0;    // 1 - SSres / SStot, SStot about the mean of y
    int points = 0;
};

// A fit, or the French sentence that says why the law cannot be fitted.
struct FitOutcome {
    std::optional<Fit> fit;
    QString error;
};

// Fits the law to the points (x and y of the same length) by least squares on y.
FitOutcome fitModel(Model model, std::span<const double> x, std::span<const double> y);

}  // namespace grapher
