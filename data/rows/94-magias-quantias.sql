-- Spell amounts that grow with the caster level, mended by hand against the open rules'
-- text where the imported figures were wrong. Runs after the generated effect rows, which
-- set these columns; a spell no longer found under its id and name stops the build.
--
--   Mísseis Mágicos      one missile, one more per two levels past 1st, five at 9th:
--                        0,5 + NC/2 cut to a whole number gives 1, 1, 2, 2 ... 5
--   Raio Ardente         one ray, one more per four levels past 3rd, three at 11th:
--                        0,25 + NC/4 gives 1 at 3rd, 2 at 7th, 3 at 11th
--   Arma Espiritual      1d8 +1 per three levels, at most +5
--   Raio do Enfraquecimento  1d6 +1 per two levels, at most +5
--   Luz Cauterizante     1d8 per two levels, at most 5d8 (the undead's 1d6 a level is the
--                        exception the description tells)
--   Desintegrar          2d6 per level, at most 40d6
--   Explosão Solar, Raio de Sol, Grito: fixed 6d6, 4d6, 5d6; the per-level dice are only
--                        against undead or crystalline creatures
-- "$" stands for the amount wherever it appears.

CREATE TEMP TABLE quantia_magia (ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, DANO_DESC TEXT, DANO_FIXO TEXT,
                                 DANO_NUM TEXT, DANO_NIV TEXT, DANO_MAX INTEGER);
INSERT INTO quantia_magia (ID, NOME, DANO_DESC, DANO_FIXO, DANO_NUM, DANO_NIV, DANO_MAX) VALUES
(426, 'Mísseis Mágicos', '$d4+$ de dano de energia ($ mísseis de 1d4+1)', '0,5', '1', '2', 5),
(545, 'Raio Ardente', '4d6 de dano de fogo por raio ($ raios)', '0,25', '1', '4', 3),
(603, 'Arma Espiritual', '1d8+$ de dano de energia', NULL, '1', '3', 5),
(512, 'Raio do Enfraquecimento', '1d6+$ de dano de For', NULL, '1', '2', 5),
(550, 'Luz Cauterizante', '$d8 de dano', NULL, '1', '2', 5),
(244, 'Desintegrar', '$d6 de dano', NULL, '2', '1', 40),
(636, 'Explosão Solar', '6d6 de dano', NULL, NULL, NULL, NULL),
(635, 'Raio de Sol', '4d6 de dano', NULL, NULL, NULL, NULL),
(574, 'Grito', '5d6 de dano de sônico', NULL, NULL, NULL, NULL);

CREATE TEMP TABLE guarda_quantia_magia (FALTAM INTEGER CHECK (FALTAM = 0));
INSERT INTO guarda_quantia_magia SELECT count(*) FROM quantia_magia q
 WHERE NOT EXISTS (SELECT 1 FROM magias WHERE magias.ID = q.ID AND magias.MAGIA = q.NOME);
DROP TABLE guarda_quantia_magia;

UPDATE magias SET DANO_DESC = (SELECT DANO_DESC FROM quantia_magia q WHERE q.ID = magias.ID),
       DANO_FIXO = (SELECT DANO_FIXO FROM quantia_magia q WHERE q.ID = magias.ID),
       DANO_NUM = (SELECT DANO_NUM FROM quantia_magia q WHERE q.ID = magias.ID),
       DANO_NIV = (SELECT DANO_NIV FROM quantia_magia q WHERE q.ID = magias.ID),
       DANO_MAX = (SELECT DANO_MAX FROM quantia_magia q WHERE q.ID = magias.ID)
 WHERE ID IN (SELECT ID FROM quantia_magia);

DROP TABLE quantia_magia;
