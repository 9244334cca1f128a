-- Names a Brazilian player reads, for rows written by hand files before this one (the
-- importer's rows take their names from tools/importer/pt/). Every change names the row by
-- id and by its current text; the guard fails the build when a row has moved or was renamed,
-- so no edit lands on the wrong row unnoticed.

CREATE TEMP TABLE textos_guarda (linhas INTEGER CHECK (linhas = 1));

-- One spelling for one thing.
UPDATE classe SET CLASSE = 'Mestre dos Mefites', BUSCA = 'mestre dos mefites'
 WHERE ID = 117 AND CLASSE = 'Mestre dos Mephits';
INSERT INTO textos_guarda VALUES (changes());
UPDATE especiais SET NOME = 'Habilidades Similares a Magia'
 WHERE ID = 9252 AND NOME = 'Habilidades Similares à Magia';
INSERT INTO textos_guarda VALUES (changes());
UPDATE especiais SET NOME = 'Imunidade à Magia'
 WHERE ID = 9050 AND NOME = 'Imunidade a Magia';
INSERT INTO textos_guarda VALUES (changes());

-- The casting time in the abbreviation the spell page writes out ("1 Ação" reads
-- "1 Ação Padrão" there).
CREATE TEMP TABLE textos_acao (ID INTEGER PRIMARY KEY);
INSERT INTO textos_acao VALUES (12), (23), (262), (375), (376), (450), (580), (613), (786), (919), (920),
    (1395), (1620), (1651);
UPDATE magias SET FORMULACAO = '1 Ação'
 WHERE ID IN (SELECT ID FROM textos_acao) AND FORMULACAO = '1 Ação Padrão';
INSERT INTO textos_guarda SELECT CASE WHEN changes() = (SELECT count(*) FROM textos_acao) THEN 1 ELSE 0 END;

DROP TABLE textos_acao;
DROP TABLE textos_guarda;
