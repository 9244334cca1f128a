# Files that still define a file-local name (in an anonymous namespace, or static)
# that a neighbour in the same folder also defines, or that open a namespace for the
# rest of the file ("using namespace"): in a unity batch they would collide with their
# neighbours. They compile on their own; rename the clashing names (or drop the
# using-directive) and take the file off this list.
set(TAVRO_UNITY_ALONE
)
