/*
 * Describes the record types for reflection, naming for each its base, or `void` for none, and its
 * own fields.
 */
#include "foundation/point_records.h"

#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(PointWithValue, Point, Value);
QUOITS_TYPE(PointWithTwoValue, Point, Value, Value2);
QUOITS_TYPE(ValuesPoint, Point, Values);
QUOITS_TYPE(ListPoint, void, points);
QUOITS_TYPE(ListVector2, void, list);
QUOITS_TYPE(WaveMatrix, void, Grid, Distance, Factor);

}  // namespace quoits
