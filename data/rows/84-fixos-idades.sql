-- Starting ages of the open-rules races: the adult age plus the dice of the character's
-- class column (barbarians, rogues, sorcerers, soulknives and wilders take the first;
-- bards, fighters, paladins, rangers and psychic warriors the second; clerics, druids,
-- monks, psions and wizards the third). Any other class takes the first column.
BEGIN;
UPDATE raca SET IDADE_INICIAL = '1d4|1d6|2d6' WHERE ID = 1;  -- Humano
UPDATE raca SET IDADE_INICIAL = '3d6|5d6|7d6' WHERE ID = 2;  -- Anão
UPDATE raca SET IDADE_INICIAL = '4d6|6d6|10d6' WHERE ID = 3; -- Elfo
UPDATE raca SET IDADE_INICIAL = '4d6|6d6|9d6' WHERE ID = 4;  -- Gnomo
UPDATE raca SET IDADE_INICIAL = '1d6|2d6|3d6' WHERE ID = 5;  -- Meio-Elfo
UPDATE raca SET IDADE_INICIAL = '1d4|1d6|2d6' WHERE ID = 6;  -- Meio-Orc
UPDATE raca SET IDADE_INICIAL = '2d4|3d6|4d6' WHERE ID = 7;  -- Halfling
UPDATE raca SET IDADE_INICIAL = '1d4|1d6|2d6' WHERE ID = 8;  -- Dromita
UPDATE raca SET IDADE_INICIAL = '3d6|5d6|7d6' WHERE ID = 9;  -- Duergar
UPDATE raca SET IDADE_INICIAL = '2d4|2d6|3d6' WHERE ID = 10; -- Elan
UPDATE raca SET IDADE_INICIAL = '3d6|2d6|4d6' WHERE ID = 11; -- Meio-Gigante
UPDATE raca SET IDADE_INICIAL = '1d6|4d6|6d6' WHERE ID = 12; -- Maenad
UPDATE raca SET IDADE_INICIAL = '1d4|2d4|2d6' WHERE ID = 13; -- Xeph
UPDATE classe SET IDADE_INICIAL = 1 WHERE ID IN (1, 5, 7, 53, 54);
UPDATE classe SET IDADE_INICIAL = 2 WHERE ID IN (2, 6, 10, 11, 52);
UPDATE classe SET IDADE_INICIAL = 3 WHERE ID IN (3, 4, 8, 9, 51);
-- The rows above must exist under these names, or the ages would land on other races.
CREATE TEMP TABLE idade_conferida (ok INTEGER CHECK (ok = 1));
INSERT INTO idade_conferida SELECT COUNT(*) = 13 FROM raca WHERE ID BETWEEN 1 AND 13 AND IDADE_INICIAL IS NOT NULL
  AND RACA IN ('Humano','Anão','Elfo','Gnomo','Meio-Elfo','Meio-Orc','Halfling','Dromita','Duergar','Elan',
               'Meio-Gigante','Maenad','Xeph');
INSERT INTO idade_conferida SELECT COUNT(*) = 15 FROM classe WHERE IDADE_INICIAL IS NOT NULL
  AND CLASSE IN ('Bárbaro','Feiticeiro','Ladino','Lâmina da Alma','Desvairado','Bardo','Guerreiro','Paladino',
                 'Ranger','Guerreiro Psíquico','Clérigo','Druida','Mago','Monge','Psion');
COMMIT;
