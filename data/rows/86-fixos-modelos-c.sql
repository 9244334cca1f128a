-- Challenge by hit dice for the templates whose challenge hangs on the hit dice alone: the
-- skeleton (template 8) and the zombie (template 9), by the SRD's tables. The creature's own
-- challenge, its advancement and its class levels give way to the row.
--
-- Skeleton: 1/2 HD 1/6, 1 HD 1/3, 2-3 HD 1, 4-5 2, 6-7 3, 8-9 4, 10-11 5, 12-14 6, 15-17 7,
-- 18-20 8. Zombie: 1/2 HD 1/8, 1 HD 1/4, 2-3 HD 1/2, 4-5 1, 6-7 2, 8-10 3, 11-14 4, 15-17 5,
-- 18-20 6. The catalogue's own zombies and skeletons carry the same figures.
-- No SRD row goes past 20 hit dice; the last row holds from there on.

INSERT INTO modelo_nd (ID, ID_MOD, DV_I, DV_F, ND) VALUES
(1, 8, 0, 0.5, 0.167),
(2, 8, 1, 1, 0.333),
(3, 8, 2, 3, 1),
(4, 8, 4, 5, 2),
(5, 8, 6, 7, 3),
(6, 8, 8, 9, 4),
(7, 8, 10, 11, 5),
(8, 8, 12, 14, 6),
(9, 8, 15, 17, 7),
(10, 8, 18, 999, 8),
(21, 9, 0, 0.5, 0.125),
(22, 9, 1, 1, 0.25),
(23, 9, 2, 3, 0.5),
(24, 9, 4, 5, 1),
(25, 9, 6, 7, 2),
(26, 9, 8, 10, 3),
(27, 9, 11, 14, 4),
(28, 9, 15, 17, 5),
(29, 9, 18, 999, 6);

-- Hit dice of the same two templates: class levels go, the creature's own dice (at least one)
-- rise to d12 and the zombie doubles them (an ogre's 4 become 8, a human commoner's 1 become
-- 2); the skeleton keeps their number.
INSERT INTO modelo_fator_dv (ID_MOD, FATOR)
SELECT ID, CASE MODELO WHEN 'Zumbi' THEN 2 ELSE 1 END FROM modelo
WHERE (ID = 8 AND MODELO = 'Esqueleto') OR (ID = 9 AND MODELO = 'Zumbi');
CREATE TEMP TABLE fator_dv_c (ACHOU INTEGER CHECK (ACHOU = 2));
INSERT INTO fator_dv_c (ACHOU) SELECT count(*) FROM modelo_fator_dv;
DROP TABLE fator_dv_c;
