-- The cleric takes two domains at her first level. The character engine opens the domain
-- choice (identity page) and the domain spell list for a class whose OUTROS names
-- "Domínios"; the open rules' cleric carried nothing the engine read, so her domain block
-- stayed hidden. A feature row would have moved the feat slots every stored cleric keeps
-- by position, so the mark sits on the class record.

UPDATE classe SET OUTROS = 'Domínios' WHERE ID = 3 AND CLASSE = 'Clérigo' AND coalesce(OUTROS, '') = '';

CREATE TEMP TABLE guarda_dominios_clerigo (FALTAM INTEGER CHECK (FALTAM = 0));
INSERT INTO guarda_dominios_clerigo SELECT count(*) = 0 FROM classe WHERE ID = 3 AND OUTROS = 'Domínios';
DROP TABLE guarda_dominios_clerigo;
