#pragma once

// The numbers and names that the project's page states, computed from the core that draws its
// pictures. The page's source, docs/index.html, leaves each of them empty in an element with
// data-fact="KEY"; the build fills them in (FillPageFacts), so that no number of the page is typed
// beside the constant or the computation it comes from.
//
// The figure files are read relative to the working directory, the repository's root, as the
// window reads them.
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "figure/Figure.h"
#include "model/Controls.h"
#include "model/resources/Menu102.h"

namespace pagefacts {

// A fact the core or the page does not give: the page cannot be written.
class FactError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Facts = std::map<std::string, std::string>;

// Every fact of the page. `page` is the page's source: the facts of its example files, its key
// table and its matrices are those of the text it shows. `pictures` are the arguments the build
// draws the page's pictures with (picture-turn-steps, picture-turn-presses,
// picture-scenario-ticks, picture-cycle-ticks, picture-cycle-every), facts of the page too;
// throws FactError where the page's captions would say of them what they are not.
Facts ComputePageFacts(const std::string& page, const Facts& pictures);

// The facts of words KEY=VALUE; throws FactError for a word without its key.
Facts FactsOfSettings(const std::vector<std::string>& settings);

// The page's elements data-fact="KEY" in order: each key with the element's text.
std::vector<std::pair<std::string, std::string>> FactElements(const std::string& page);
// The keys of the blanks {KEY} in the start tags marked data-fact-attr, in order: an attribute's
// value (an image's size, its alt text) holds its facts as blanks.
std::vector<std::string> AttributeFactKeys(const std::string& page);

// `page` with the text of each element data-fact="KEY" replaced by the fact's, and each blank
// {KEY} in a tag marked data-fact-attr; throws FactError for a key that `facts` lacks.
std::string FillPageFacts(const std::string& page, const Facts& facts);

// ---- How the page writes numbers ------------------------------------------------------------

// Russian style: decimal comma, the minus sign U+2212, `digits` after the comma; no "−0".
std::string Russian(double value, int digits);
// At most `digits` after the comma, trailing zeros dropped: 0,5; 0; −1; 66,7.
std::string Short(double value, int digits);
// «(a; b; c)» of Russian(value, digits), or of Short(value, digits).
std::string Vector(const std::vector<double>& values, int digits);
std::string ShortVector(const std::vector<double>& values, int digits);
// Degrees and minutes: 60°00′ to the minute, or 7°10,8′ with a decimal of the minute.
std::string DegreesMinutes(double degrees, int minuteDigits);

// ---- The core on chosen points --------------------------------------------------------------

// The shipped tesseract's files and the page's smaller one (of edge 40).
std::string TesseractVertices();
std::string TesseractMatrix();
std::string SmallTesseractVertices();

// The figure of the files, loaded; throws FactError where the loader refuses them.
void Load(CFigure& figure, const std::string& vertexFile, const std::string& matrixFile);

struct Projected {
    Point4D in3D;  // m_proj3D: relative to the centre, W the first step's
    Point4D in2D;  // m_proj2D
};
// The core's two steps applied to points given relative to the figure's centre, as DrawFigure
// makes them.
std::vector<Projected> ProjectPoints(int code3D, int code2D, const std::vector<Point4D>& points);

// Coordinate `axis` of a point: 0 to 4 for x, y, z, q and w.
double& At(Point4D& p, int axis);
double At(const Point4D& p, int axis);
// The first `count` coordinates.
std::vector<double> First(const Point4D& p, int count);
// The point `length` along axis `axis` from the origin.
Point4D Along(int axis, double length);
double Length(const std::vector<double>& v);
// The angle in degrees between two lines through the origin, or between two rays.
double AngleBetweenLines(const std::vector<double>& a, const std::vector<double>& b);
double AngleBetweenRays(const std::vector<double>& a, const std::vector<double>& b);

// The image of each unit axis under one kind of one step.
std::vector<std::vector<double>> AxisImages(ProjectionStage stage, int code);
// The drawing standard's dimetry through the program's own formulas: the images of x, y and z.
std::vector<std::vector<double>> StandardDimetryImages();
// The smallest W' of the tesseract of `vertexFile` drawn with the pair.
double SmallestDenominatorOf(const std::string& vertexFile, int code3D, int code2D);
// The matrix family on the page that stands for a kind code: ortho3d, axono2d, central3d, ...
std::string FamilyOf(bool is3D, int code);

// A central kind of one step: its denominator and image of a point.
struct CentralStage {
    bool is3D;
    int code;
    int kept() const { return is3D ? 3 : 2; }        // coordinates that reach the next step
    int dimensions() const { return is3D ? 4 : 3; }  // of the space it projects from
    double Denominator(const Point4D& point) const;
    std::vector<double> Image(const Point4D& point) const;
    std::string Key() const { return (is3D ? "3d-" : "2d-") + std::to_string(code); }
    // The eye: where the kept coordinates and the denominator are 0.
    Point4D Eye() const;
};
std::vector<CentralStage> CentralStages();

// ---- The page's own text --------------------------------------------------------------------

// One matrix of the page: its family (axono3d, central2d, shiftToCentre...) and its entries as
// written, row by row.
struct PageMatrix {
    std::string family;
    std::vector<std::vector<std::string>> rows;
};
std::vector<PageMatrix> PageMatrices(const std::string& page);
const PageMatrix* MatrixOf(const std::vector<PageMatrix>& matrices, const std::string& family);
// The values of the page's symbols (cos α, kx, px...) for the arguments of a kind of `family`.
std::map<std::string, double> Symbols(const std::string& family, const double* args);
// The matrix, its entries' symbols bound to `symbols`, applied to `column`; throws FactError for
// an entry it cannot read or a column of the wrong size.
std::vector<double> Apply(const PageMatrix& matrix, const std::map<std::string, double>& symbols,
                          const std::vector<double>& column);
// The text of the page's <pre id="ID">, entities as the reader copies them.
std::string PreText(const std::string& page, const std::string& id);
// The key names of each row of the page's key table.
std::vector<std::vector<std::string>> KeyTableNames(const std::string& page);
// The signed step of a key of a pair: a rotation's angle, a move's offset.
double SignedStep(const KeyAction& key);

// How many 1 entries of an n × n matrix of ones the loader reads, the digits `spaced` or not,
// after `padding` spaces.
int OnesRead(int n, bool spaced, int padding);
// The largest n whose n × n matrix the loader reads whole.
int MostVertices(bool spaced);

}  // namespace pagefacts
