-- The names the city editor's die draws from (ids 1 to 2242): read by every signed-in
-- user, written by no client. No list of names came with the rules data, so the table
-- starts empty and a draw that finds no row leaves the name empty.
CREATE TABLE comum.cidades (
  ID INTEGER PRIMARY KEY,
  NOME TEXT NOT NULL
);
