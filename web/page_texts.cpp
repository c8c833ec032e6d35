/*
 * Pairs each name the page uses for a text with that text's wording and hands the table out
 * read-only. page_writer's TextNamed searches it to fill the @text:NAME@ and @access:NAME@ marks,
 * and an unlisted name fails the build.
 */
#include "page_texts.h"

#include "program_version.h"
#include "window_texts.h"

namespace {

// Names must stay distinct. TextNamed returns the first entry whose name matches, so a second
// entry under the same name would never be reached.
const PageText kPageTexts[] = {
    {"programName", kProgramName},
    {"version", kProgramVersion},
    {"bannerName", kBannerName},
    {"inputPanelTitle", kInputPanelTitle},
    {"resultsPanelTitle", kResultsPanelTitle},
    {"calculateButton", kCalculateButton},
    {"distributorLine", kDistributorLine},
    {"distributorAddress", kDistributorAddress},
    {"straightSectionsNote", kStraightSectionsNote},
    {"fluidCaption", kFluidCaption},
    {"pipeTypeCaption", kPipeTypeCaption},
    {"pipeSizeCaption", kPipeSizeCaption},
    {"lengthCaption", kLengthCaption},
    {"flowCaption", kFlowCaption},
    {"temperatureCaption", kTemperatureCaption},
    {"sizeOverview", kSizeOverview},
    {"sizeColumn", kSizeColumn},
    {"velocityColumn", kVelocityColumn},
    {"gradientColumn", kGradientColumn},
    {"copyResults", kCopyResults},
    {"copied", kCopied},
    {"copyRefused", kCopyRefused},
    {"printSheet", kPrintSheet},
    {"sheetName", kSheetName},
    {"sheetSubtitle", kSheetSubtitle},
    {"sheetTimeCaption", kSheetTimeCaption},
    {"heatFlowTitle", kHeatFlowTitle},
    {"heatFlowButton", kHeatFlowButton},
    {"heatOutputCaption", kHeatOutputCaption},
    {"temperatureDifferenceCaption", kTemperatureDifferenceCaption},
    {"heatCapacityCaption", kHeatCapacityCaption},
    {"densityCaption", kDensityCaption},
    {"heatSourceNote", kHeatSourceNote},
    {"takeFlow", kTakeFlow},
    {"cancel", kCancel},
    {"ok", kOk},
    {"needsScript", kNeedsScript},
    {"coreNotLoaded", kCoreNotLoaded},
    {"reload", kReload},
    {"newVersion", kNewVersion},
};

}  // namespace

// The span views the static array directly, so it stays valid for the whole run and needs no copy
// or freeing.
std::span<const PageText> PageTexts() { return kPageTexts; }
