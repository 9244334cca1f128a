-- Special material surcharges as the item-creation calculators read them. The SRD's
-- adamantine and mithral prices already hold the masterwork cost (300 gp a weapon, 6 gp a
-- piece of ammunition, 150 gp an armour or shield), which the calculators add on their own,
-- so these sections carry the surcharge less that cost. Runs before the armour parts
-- ("|FA", "|PA", "|MD") are appended to PRECO.
CREATE TEMP TABLE guarda_preco_material (ID INTEGER NOT NULL, NOME TEXT NOT NULL);
INSERT INTO guarda_preco_material VALUES (1, 'Adamante'), (5, 'Mitral');
CREATE TEMP TABLE guarda_preco_material_falta (FALTAM INTEGER CHECK (FALTAM = 0));
INSERT INTO guarda_preco_material_falta SELECT count(*) FROM guarda_preco_material g
 WHERE NOT EXISTS (SELECT 1 FROM materiais m WHERE m.ID = g.ID AND m.NOME = g.NOME);
DROP TABLE guarda_preco_material_falta;
DROP TABLE guarda_preco_material;
UPDATE materiais SET PRECO = 'ARM>FX,2700|ARDL>FX,4850|ARDM>FX,9850|ARDP>FX,14850|ESC>FX,4850|MUN>FX,54|'
 WHERE ID = 1 AND NOME = 'Adamante';
UPDATE materiais SET PRECO = 'ARDL>FX,850|ARDM>FX,3850|ARDP>FX,8850|ESC>FX,850|ALL>KG1000|'
 WHERE ID = 5 AND NOME = 'Mitral';
