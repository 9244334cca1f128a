-- Creatures by plane, filled from type, subtype and environment. It loads last so that
-- every creature of the rules database, hand-written ones included, gets its planes.

INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 40, ID FROM monstro WHERE (TIPO = 'Elemental' OR (TIPO = 'Extra-Planar' OR SUBTIPO LIKE '%Extraplanar%')) AND SUBTIPO LIKE '%Fogo%' ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 36, ID FROM monstro WHERE (TIPO = 'Elemental' OR (TIPO = 'Extra-Planar' OR SUBTIPO LIKE '%Extraplanar%')) AND SUBTIPO LIKE '%Água%' ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 39, ID FROM monstro WHERE (TIPO = 'Elemental' OR (TIPO = 'Extra-Planar' OR SUBTIPO LIKE '%Extraplanar%')) AND (SUBTIPO = 'Ar' OR SUBTIPO LIKE 'Ar,%' OR SUBTIPO LIKE '%, Ar,%' OR SUBTIPO LIKE '%, Ar') ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 38, ID FROM monstro WHERE (TIPO = 'Elemental' OR (TIPO = 'Extra-Planar' OR SUBTIPO LIKE '%Extraplanar%')) AND SUBTIPO LIKE '%Terra%' ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 8, ID FROM monstro WHERE (TIPO = 'Extra-Planar' OR SUBTIPO LIKE '%Extraplanar%') AND SUBTIPO LIKE '%Caótico%' AND SUBTIPO LIKE '%Mau%' ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 23, ID FROM monstro WHERE (TIPO = 'Extra-Planar' OR SUBTIPO LIKE '%Extraplanar%') AND SUBTIPO LIKE '%Leal%' AND SUBTIPO LIKE '%Mau%' ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 48, ID FROM monstro WHERE (TIPO = 'Extra-Planar' OR SUBTIPO LIKE '%Extraplanar%') AND SUBTIPO LIKE '%Leal%' AND SUBTIPO LIKE '%Bom%' ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 12, ID FROM monstro WHERE (TIPO = 'Extra-Planar' OR SUBTIPO LIKE '%Extraplanar%') AND SUBTIPO LIKE '%Caótico%' AND SUBTIPO LIKE '%Bom%' ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 5, ID FROM monstro WHERE (TIPO = 'Extra-Planar' OR SUBTIPO LIKE '%Extraplanar%') AND SUBTIPO LIKE '%Bom%' AND SUBTIPO NOT LIKE '%Leal%' AND SUBTIPO NOT LIKE '%Caótico%' ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 11, ID FROM monstro WHERE (TIPO = 'Extra-Planar' OR SUBTIPO LIKE '%Extraplanar%') AND SUBTIPO LIKE '%Caótico%' AND SUBTIPO NOT LIKE '%Mau%' AND SUBTIPO NOT LIKE '%Bom%' ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 22, ID FROM monstro WHERE (TIPO = 'Extra-Planar' OR SUBTIPO LIKE '%Extraplanar%') AND SUBTIPO LIKE '%Leal%' AND SUBTIPO NOT LIKE '%Mau%' AND SUBTIPO NOT LIKE '%Bom%' ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 14, ID FROM monstro WHERE (TIPO = 'Extra-Planar' OR SUBTIPO LIKE '%Extraplanar%') AND SUBTIPO LIKE '%Mau%' AND SUBTIPO NOT LIKE '%Leal%' AND SUBTIPO NOT LIKE '%Caótico%' ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 33, ID FROM monstro WHERE AMBIENTE LIKE '%Shadow%' OR AMBIENTE LIKE '%Sombras%' ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 42, ID FROM monstro WHERE AMBIENTE LIKE '%Ethereal%' OR AMBIENTE LIKE '%Etéreo%' ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 32, ID FROM monstro WHERE AMBIENTE LIKE '%Positive%' OR AMBIENTE LIKE '%Energia Positiva%' ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 31, ID FROM monstro WHERE AMBIENTE LIKE '%Negative Energy%' OR AMBIENTE LIKE '%Energia Negativa%' ORDER BY ID;
INSERT INTO monstro_pln (ID_PLN, ID_MON) SELECT 43, ID FROM monstro WHERE TIPO <> 'Extra-Planar' AND coalesce(SUBTIPO,'') NOT LIKE '%Extraplanar%' ORDER BY ID;
