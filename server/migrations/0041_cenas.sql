-- The scene library's entries: the background link and its size, the grid, a unique name,
-- a kind and a description, and the scene's layers as a library document (INI). RESUMO
-- and CENA were never written.
ALTER TABLE comum.cenas DROP COLUMN RESUMO;
ALTER TABLE comum.cenas DROP COLUMN CENA;
ALTER TABLE comum.cenas ADD COLUMN TIPO TEXT;
ALTER TABLE comum.cenas ADD COLUMN WDT INTEGER;
ALTER TABLE comum.cenas ADD COLUMN HGT INTEGER;
ALTER TABLE comum.cenas ADD COLUMN LFT INTEGER;
ALTER TABLE comum.cenas ADD COLUMN TOP INTEGER;
ALTER TABLE comum.cenas ADD COLUMN GRD INTEGER;
ALTER TABLE comum.cenas ADD COLUMN DESCRICAO TEXT;
ALTER TABLE comum.cenas ADD COLUMN LINK TEXT;
ALTER TABLE comum.cenas ADD COLUMN INI TEXT;
CREATE UNIQUE INDEX comum.cenas_nome ON cenas(NOME);
CREATE INDEX comum.cenas_link ON cenas(LINK);
