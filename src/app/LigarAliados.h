#pragma once
// The allies page's side of the program's wiring: the dice form, the actions service and
// form, and the result sending reach the ally shown on the one allies page; the page
// reaches the dice form and both pollers. Programa::Ligar calls it.

namespace AliadosUi {

// Also the acting creature's lists (the ally's while it acts, chained after the tracker's
// and the shape's) and the test outcomes' recovery of a favourite ally.
void LigarAbridores();

}
