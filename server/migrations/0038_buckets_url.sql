-- The picture library's index: one row per picture of the file store, its kind (TIPO
-- "Token" or "Assets") and its path inside the store (URL, the folders as segments). The
-- old bucket rows named no picture and nothing read them. Seeded with the pictures the
-- server's own file folder starts with.
DROP TABLE comum.buckets;
CREATE TABLE comum.buckets (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  TIPO TEXT,
  URL TEXT
);
CREATE INDEX comum.buckets_tipo_url ON buckets(TIPO, URL);
INSERT INTO comum.buckets (TIPO, URL) VALUES
  ('Token', '/Dragoes/dragao-vermelho.png'),
  ('Token', '/HumanoideMonstruoso/minotauro.png'),
  ('Token', '/Humanoides/Anoes/anao-guerreiro.png'),
  ('Token', '/Humanoides/Elfos/elfa-arqueira.png'),
  ('Token', '/Humanoides/Elfos/elfo-mago.png'),
  ('Token', '/Mortos-Vivos/Esqueletos/esqueleto.png'),
  ('Assets', '/Moveis/mesa.png'),
  ('Assets', '/Tesouros/bau.png');
