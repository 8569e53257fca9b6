#pragma once

// The fixed parts of the drawings TDXFShapeWriter writes: the header, the symbol tables, the
// blocks and the objects of an empty metric AC1021 drawing. The writer puts its own values
// between them: the handle seed and the unit in the header, the view of the active viewport and
// the entities section.
//
// Group codes stand right-aligned in three characters and integer values in six, as AC1021
// drawings write them. Every handle here lies below 292 (hexadecimal), where the writer's entity
// handles begin.

// Up to the group code of $HANDSEED's value.
extern const char* const dxf_text_header_start;
// After the handle seed, up to the group code of $INSUNITS's value.
extern const char* const dxf_text_header_middle;
// After the unit: the rest of the header and the viewport table up to the group code of the view
// target's x (17).
extern const char* const dxf_text_header_end;
// After the view's aspect ratio (41): the rest of the active viewport, the other tables and the
// blocks section.
extern const char* const dxf_text_tables_end;
// After the entities section: the objects section and the end of the file, without a line end
// after it.
extern const char* const dxf_text_objects;
