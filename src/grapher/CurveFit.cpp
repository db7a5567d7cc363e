// SPDX-License-Identifier: GPL-3.0-or-later
#include "grapher/CurveFit.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit.h>
#include <gsl/gsl_multifit_nlinear.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <set>

namespace grapher {

namespace {

// GSL's own error handler aborts the program; every failure is read from the
// returned status instead.
void quietGsl() {
    // A function-local static is set up only once, so the handler is switched off on the first fit
    // and the later calls cost nothing.
    static const bool done = [] {
        gsl_set_error_handler_off();
        return true;
    }();
    (void)done;
}

// Adapts a GSL free function to a unique_ptr deleter, so every early return below still releases
// the GSL objects it allocated.
template <typename T, void (*Free)(T*)>
struct GslFree {
    void operator()(T* p) const { Free(p); }
};
using Matrix = std::unique_ptr<gsl_matrix, GslFree<gsl_matrix, gsl_matrix_free>>;
using Vector = std::unique_ptr<gsl_vector, GslFree<gsl_vector, gsl_vector_free>>;
using LinearWork =
    std::unique_ptr<gsl_multifit_linear_workspace,
                    GslFree<gsl_multifit_linear_workspace, gsl_multifit_linear_free>>;
using NonlinearWork =
    std::unique_ptr<gsl_multifit_nlinear_workspace,
                    GslFree<gsl_multifit_nlinear_workspace, gsl_multifit_nlinear_free>>;

bool isLinear(Model model) {
    return model == Model::Proportional || model == Model::Affine || model == Model::Quadratic;
}

// The row of the design matrix for a law linear in its parameters.
void designRow(Model model, double x, double* row) {
    // Writes p values into a row of the design matrix; the caller passes the start of matrix row
    // i.
    switch (model) {
        case Model::Proportional:
            row[0] = x;
            break;
        case Model::Affine:
            row[0] = x;
            row[1] = 1;
            break;
        case Model::Quadratic:
            row[0] = x * x;
            row[1] = x;
            row[2] = 1;
            break;
        // Power and Exponential write nothing here; they never reach this function because
        // isLinear sends them to the other solver.
        default:
            break;
    }
}

const QString kSingular =
    QStringLiteral("Les points ne permettent pas de déterminer les paramètres de ce modèle.");
const QString kNoConvergence =
    QStringLiteral("L'ajustement ne converge pas\u00a0: ce modèle ne convient pas à ces points.");

// The shared result of both solvers, so that fitModel turns chiSquare and the unscaled diagonal
// into uncertainties in the same way for every law.
struct Solution {
    std::vector<double> parameters;
    std::vector<double> covarianceDiagonal;  // of (JᵀJ)⁻¹, not yet scaled by the variance
    double chiSquare = 0;
};

std::optional<Solution> solveLinear(Model model, std::span<const double> x,
                                    std::span<const double> y) {
    const size_t n = x.size();
    const size_t p = size_t(parameterCount(model));
    Matrix design(gsl_matrix_alloc(n, p));
    Vector values(gsl_vector_alloc(n));
    Vector c(gsl_vector_alloc(p));
    Matrix cov(gsl_matrix_alloc(p, p));
    LinearWork work(gsl_multifit_linear_alloc(n, p));
    for (size_t i = 0; i < n; ++i) {
        designRow(model, x[i], gsl_matrix_ptr(design.get(), i, 0));
        gsl_vector_set(values.get(), i, y[i]);
    }
    double chisq = 0;
    size_t rank = 0;
    // The truncated SVD reports a rank below p for points that cannot fix
    // every parameter instead of returning a meaningless least-norm answer.
    const int status = gsl_multifit_linear_tsvd(design.get(), values.get(), GSL_DBL_EPSILON,
                                                c.get(), cov.get(), &chisq, &rank, work.get());
    if (status != GSL_SUCCESS || rank < p)
        return std::nullopt;
    // gsl_multifit_linear_tsvd scales the covariance by chisq / (n - p); the
    // unscaled diagonal is kept so that the caller scales every model alike.
    Solution s;
    s.chiSquare = chisq;
    // Example: n = 5, p = 2 and chisq = 0.3 give a variance of 0.1, so a scaled diagonal entry of
    // 0.02 is stored as 0.2; fitModel later multiplies it by 0.1 again. When n equals p, or the
    // fit is exact, the variance is 0 and the entry is stored as 0.
    const double variance = n > p ? chisq / double(n - p) : 0;
    for (size_t k = 0; k < p; ++k) {
        s.parameters.push_back(gsl_vector_get(c.get(), k));
        const double scaled = gsl_matrix_get(cov.get(), k, k);
        s.covarianceDiagonal.push_back(variance > 0 ? scaled / variance : 0);
    }
    return s;
}

// Passed to the GSL callbacks as their void* data, so it must live as long as the workspace or
// polish uses it.
struct Points {
    std::span<const double> x;
    std::span<const double> y;
    Model model;
};

// f_i = law(x_i) − y_i. Only the first two parameters are read, which is enough for the power law
// and the exponential, the only laws fitted here.
int residuals(const gsl_vector* parameters, void* data, gsl_vector* f) {
    const auto& points = *static_cast<const Points*>(data);
    const double a = gsl_vector_get(parameters, 0);
    const double b = gsl_vector_get(parameters, 1);
    const double params[] = {a, b};
    for (size_t i = 0; i < points.x.size(); ++i)
        gsl_vector_set(f, i, modelValue(points.model, params, points.x[i]) - points.y[i]);
    return GSL_SUCCESS;
}

int jacobian(const gsl_vector* parameters, void* data, gsl_matrix* J) {
    const auto& points = *static_cast<const Points*>(data);
    const double a = gsl_vector_get(parameters, 0);
    const double b = gsl_vector_get(parameters, 1);
    for (size_t i = 0; i < points.x.size(); ++i) {
        const double x = points.x[i];
        // The partial derivatives are x^b and a·x^b·ln x for the power law, and e^(bx) and
        // a·x·e^(bx) for the exponential; ln x needs x > 0, which refusal has already required.
        if (points.model == Model::Power) {
            const double power = std::pow(x, b);
            gsl_matrix_set(J, i, 0, power);
            gsl_matrix_set(J, i, 1, a * power * std::log(x));
        } else {
            const double e = std::exp(b * x);
            gsl_matrix_set(J, i, 0, e);
            gsl_matrix_set(J, i, 1, a * x * e);
        }
    }
    return GSL_SUCCESS;
}

// A start for the solver: the straight-line fit of ln|y| against ln x (power
// law) or x (exponential) over the points whose y has the sign of most of them.
std::array<double, 2> startingPoint(Model model, std::span<const double> x,
                                    std::span<const double> y) {
    const auto positives = std::count_if(y.begin(), y.end(), [](double v) { return v > 0; });
    // A tie goes to positive: y = {−1, 2} has one positive value, and 2·1 ≥ 2.
    const double sign = 2 * positives >= std::ssize(y) ? 1.0 : -1.0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int m = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        // Zeros and values of the minority sign are skipped because their logarithm is not
        // defined.
        if (sign * y[i] <= 0)
            continue;
        const double u = model == Model::Power ? std::log(x[i]) : x[i];
        const double v = std::log(sign * y[i]);
        sx += u;
        sy += v;
        sxx += u * u;
        sxy += u * v;
        ++m;
    }
    const double denominator = m * sxx - sx * sx;
    // With fewer than two usable points, or all u equal, the regression has no slope; the start is
    // then the mean of y with exponent 1 (power law) or rate 0 (exponential).
    if (m < 2 || !(std::abs(denominator) > 0)) {
        const double mean = std::accumulate(y.begin(), y.end(), 0.0) / double(y.size());
        return {mean, model == Model::Power ? 1.0 : 0.0};
    }
    const double slope = (m * sxy - sx * sy) / denominator;
    const double intercept = (sy - slope * sx) / m;
    // Example: y = 3·x² at x = 1 and 2 gives ln y = ln 3 and ln 12 against u = 0 and ln 2, so the
    // slope is 2, the intercept is ln 3 and a = 3.
    return {sign * std::exp(intercept), slope};
}

double sumOfSquares(const gsl_vector* f) {
    double sum = 0;
    gsl_blas_ddot(f, f, &sum);
    return sum;
}

// The Levenberg-Marquardt driver stops once its steps become small, which its
// damping can make happen a few digits short of the minimum. Gauss-Newton
// steps, each the linear least-squares solution of J·δ = f, finish the
// descent while the sum of squares does not grow.
void polish(Points& points, gsl_vector* parameters) {
    const size_t n = points.x.size();
    const size_t p = parameters->size;
    Vector f(gsl_vector_alloc(n));
    Vector trial(gsl_vector_alloc(p));
    Vector delta(gsl_vector_alloc(p));
    Matrix J(gsl_matrix_alloc(n, p));
    Matrix cov(gsl_matrix_alloc(p, p));
    LinearWork work(gsl_multifit_linear_alloc(n, p));
    residuals(parameters, &points, f.get());
    double current = sumOfSquares(f.get());
    // At most 4 steps are taken. A step that raises the sum of squares by more than a relative
    // 1e-12 is discarded, and the last accepted parameters stay.
    for (int step = 0; step < 4; ++step) {
        jacobian(parameters, &points, J.get());
        double chisq = 0;
        if (gsl_multifit_linear(J.get(), f.get(), delta.get(), cov.get(), &chisq, work.get()) !=
            GSL_SUCCESS)
            return;
        gsl_vector_memcpy(trial.get(), parameters);
        gsl_vector_sub(trial.get(), delta.get());
        residuals(trial.get(), &points, f.get());
        const double next = sumOfSquares(f.get());
        if (!(next <= current * (1 + 1e-12)))
            return;
        gsl_vector_memcpy(parameters, trial.get());
        current = next;
    }
}

std::optional<Solution> solveNonlinear(Model model, std::span<const double> x,
                                       std::span<const double> y) {
    const size_t n = x.size();
    constexpr size_t p = 2;
    Points points{x, y, model};
    // The residuals and the Jacobian come from the functions above, and the Jacobian is analytic
    // rather than estimated by finite differences.
    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = residuals;
    fdf.df = jacobian;
    fdf.fvv = nullptr;
    fdf.n = n;
    fdf.p = p;
    fdf.params = &points;
    gsl_multifit_nlinear_parameters settings = gsl_multifit_nlinear_default_parameters();
    NonlinearWork work(gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &settings, n, p));
    const auto start = startingPoint(model, x, y);
    // A start that overflows, such as exp of a huge intercept, is refused before GSL sees it.
    if (!std::isfinite(start[0]) || !std::isfinite(start[1]))
        return std::nullopt;
    gsl_vector_const_view startView = gsl_vector_const_view_array(start.data(), p);
    if (gsl_multifit_nlinear_init(&startView.vector, &fdf, work.get()) != GSL_SUCCESS)
        return std::nullopt;
    int info = 0;
    // At most 500 iterations, with step and gradient tolerances of 1e-12 and no callback.
    const int status =
        gsl_multifit_nlinear_driver(500, 1e-12, 1e-12, 0.0, nullptr, nullptr, &info, work.get());
    // No progress from the very first step means the start is already the
    // minimum, as for points that lie exactly on the law.
    const bool exactStart = status == GSL_EMAXITER && info == GSL_ENOPROG &&
                            sumOfSquares(gsl_multifit_nlinear_residual(work.get())) == 0;
    if (status != GSL_SUCCESS && !exactStart)
        return std::nullopt;

    Vector position(gsl_vector_alloc(p));
    // Copied out of the workspace so that polish can change it.
    gsl_vector_memcpy(position.get(), gsl_multifit_nlinear_position(work.get()));
    polish(points, position.get());

    Vector f(gsl_vector_alloc(n));
    Matrix J(gsl_matrix_alloc(n, p));
    Matrix cov(gsl_matrix_alloc(p, p));
    // Recomputed at the polished position, which may differ from the workspace's last iterate.
    // With epsrel 0 the covariance is (JᵀJ)⁻¹, unscaled, as the linear path stores it.
    residuals(position.get(), &points, f.get());
    jacobian(position.get(), &points, J.get());
    if (gsl_multifit_nlinear_covar(J.get(), 0.0, cov.get()) != GSL_SUCCESS)
        return std::nullopt;
    Solution s;
    s.chiSquare = sumOfSquares(f.get());
    for (size_t k = 0; k < p; ++k) {
        s.parameters.push_back(gsl_vector_get(position.get(), k));
        s.covarianceDiagonal.push_back(gsl_matrix_get(cov.get(), k, k));
    }
    return s;
}

// The set compares values exactly, so 1.0 and 1.0000001 count as two abscissae.
size_t distinctCount(std::span<const double> x) {
    return std::set<double>(x.begin(), x.end()).size();
}

QString pointWord(size_t n) {
    return n <= 1 ? QStringLiteral("%1 point").arg(n) : QStringLiteral("%1 points").arg(n);
}

// Why the law cannot be fitted to these points, or nothing when it can be tried.
std::optional<QString> refusal(Model model, std::span<const double> x) {
    const size_t p = size_t(parameterCount(model));
    if (x.empty())
        return QStringLiteral(
            "Aucun point à modéliser\u00a0: aucune ligne ne porte un nombre dans les deux "
            "colonnes.");
    if (x.size() < p)
        return QStringLiteral("Le modèle %1 demande au moins %2\u202f; il n'y en a que %3.")
            .arg(modelText(model), pointWord(p), QString::number(x.size()));
    if (model == Model::Power && std::any_of(x.begin(), x.end(), [](double v) { return v <= 0; }))
        return QStringLiteral("Le modèle %1 demande des abscisses strictement positives.")
            .arg(modelText(model));
    const size_t distinct = distinctCount(x);
    if (distinct == 1 && x.size() > 1)
        return QStringLiteral(
            "Toutes les abscisses sont égales\u00a0: aucune loi ne peut en être déduite.");
    if (model == Model::Quadratic && distinct < 3)
        return QStringLiteral("Le modèle %1 demande au moins 3 abscisses différentes.")
            .arg(modelText(model));
    if (model == Model::Proportional && x[0] == 0 && distinct == 1)
        return kSingular;
    return std::nullopt;
}

}  // namespace

QString modelText(Model model) {
    switch (model) {
        case Model::Proportional:
            return QStringLiteral("y = a·x");
        case Model::Affine:
            return QStringLiteral("y = a·x + b");
        case Model::Power:
            return QStringLiteral("y = a·xⁿ");
        case Model::Exponential:
            return QStringLiteral("y = a·exp(b·x)");
        case Model::Quadratic:
            return QStringLiteral("y = a·x² + b·x + c");
    }
    return {};
}

QString modelTitle(Model model) {
    // The first four characters are the "y = " prefix: "y = a·xⁿ" becomes "a·x^n".
    QString text = modelText(model).mid(4);
    return text.replace(QStringLiteral("ⁿ"), QStringLiteral("^n"));
}

std::vector<QString> parameterNames(Model model) {
    switch (model) {
        case Model::Proportional:
            return {QStringLiteral("a")};
        case Model::Affine:
        case Model::Exponential:
            return {QStringLiteral("a"), QStringLiteral("b")};
        case Model::Power:
            return {QStringLiteral("a"), QStringLiteral("n")};
        case Model::Quadratic:
            return {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    }
    return {};
}

int parameterCount(Model model) {
    // Derived from the names, so the count and the names cannot disagree.
    return int(parameterNames(model).size());
}

double modelValue(Model model, std::span<const double> p, double x) {
    switch (model) {
        case Model::Proportional:
            return p[0] * x;
        case Model::Affine:
            return p[0] * x + p[1];
        case Model::Power:
            return p[0] * std::pow(x, p[1]);
        case Model::Exponential:
            return p[0] * std::exp(p[1] * x);
        case Model::Quadratic:
            return (p[0] * x + p[1]) * x + p[2];
    }
    return 0;
}

FitOutcome fitModel(Model model, std::span<const double> x, std::span<const double> y) {
    quietGsl();
    // Only the pairs present in both spans are used; the longer span is cut to the shorter's
    // length.
    const size_t n = std::min(x.size(), y.size());
    x = x.first(n);
    y = y.first(n);
    if (auto why = refusal(model, x))
        return {std::nullopt, *why};

    const auto solution = isLinear(model) ? solveLinear(model, x, y) : solveNonlinear(model, x, y);
    if (!solution)
        return {std::nullopt, isLinear(model) ? kSingular : kNoConvergence};

    Fit fit;
    fit.model = model;
    fit.points = int(n);
    fit.parameters = solution->parameters;
    const size_t p = fit.parameters.size();
    // Example: n = 5, p = 2 and chiSquare = 0.3 give a variance of 0.1 and residualSd ≈ 0.316.
    // With n equal to p, residualSd is NaN and uncertainties stay empty.
    const double variance = n > p ? solution->chiSquare / double(n - p) : 0;
    fit.residualSd = n > p ? std::sqrt(variance) : std::nan("");
    if (n > p) {
        for (double d : solution->covarianceDiagonal)
            fit.uncertainties.push_back(std::sqrt(d * variance));
    }
    const double mean = std::accumulate(y.begin(), y.end(), 0.0) / double(n);
    double total = 0;
    for (double v : y)
        total += (v - mean) * (v - mean);
    // R² is undefined (NaN) when every y is equal, because SStot is then 0.
    fit.rSquared = total > 0 ? 1 - solution->chiSquare / total : std::nan("");

    const auto finite = [](double v) { return std::isfinite(v); };
    // Parameters or uncertainties that overflowed become the error message rather than a fit.
    if (!std::all_of(fit.parameters.begin(), fit.parameters.end(), finite) ||
        !std::all_of(fit.uncertainties.begin(), fit.uncertainties.end(), finite))
        return {std::nullopt, isLinear(model) ? kSingular : kNoConvergence};
    return {fit, QString()};
}

}  // namespace grapher
