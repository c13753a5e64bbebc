// The trip's tables of a bundle, and the loading of the six a trip reads.
#include "trip/trip_tables.h"

namespace trip {

TripTables trip_tables_of(const data::TableBundle& t) {
  return {&t.fish, &t.maps, &t.rods, &t.floats, &t.weights, &t.hooks};
}

data::TableBundle load_trip_tables(const base::Resources& resources) {
  const data::Table wanted[] = {data::Table::fish,   data::Table::maps,    data::Table::rods,
                                data::Table::floats, data::Table::weights, data::Table::hooks};
  return data::load_tables(resources, wanted);
}

}  // namespace trip
