-- How the shops' stock draws see some open-rules items: trade goods as goods a money changer
-- trades, and the ready meals and drinks a tavern serves. Only SIMILAR changes: the classes
-- stay, so the items form's categories ("Comidas ou Bebidas", "Bens de Troca") list them as
-- before, and none of them has a BASE, so none becomes a weapon kind.
--
-- Each item is found by name: a name that is missing or not unique stops the build (the
-- CHECK below), rather than changing nothing.

CREATE TEMP TABLE loja_item (
  NOME     TEXT PRIMARY KEY,
  SIMILAR  TEXT NOT NULL,
  ACHOU    INTEGER CHECK (ACHOU = 1)
);

INSERT INTO loja_item (NOME, SIMILAR, ACHOU)
SELECT n.NOME, n.SIMILAR, (SELECT count(*) FROM item WHERE ITEM = n.NOME)
FROM (SELECT 'Trigo (0,5 kg)' AS NOME, 'Bens de Troca' AS SIMILAR
      UNION ALL SELECT 'Farinha (0,5 kg) ou uma galinha', 'Bens de Troca'
      UNION ALL SELECT 'Ferro (0,5 kg)', 'Bens de Troca'
      UNION ALL SELECT 'Tabaco ou cobre (0,5 kg)', 'Bens de Troca'
      UNION ALL SELECT 'Canela (0,5 kg) ou um bode', 'Bens de Troca'
      UNION ALL SELECT 'Gengibre ou pimenta (0,5 kg) ou uma ovelha', 'Bens de Troca'
      UNION ALL SELECT 'Um porco', 'Bens de Troca'
      UNION ALL SELECT 'Linho (1 m²)', 'Bens de Troca'
      UNION ALL SELECT 'Sal ou prata (0,5 kg)', 'Bens de Troca'
      UNION ALL SELECT 'Seda (1 m²) ou uma vaca', 'Bens de Troca'
      UNION ALL SELECT 'Açafrão ou cravo (0,5 kg) ou um boi', 'Bens de Troca'
      UNION ALL SELECT 'Ouro (0,5 kg)', 'Bens de Troca'
      UNION ALL SELECT 'Platina (0,5 kg)', 'Bens de Troca'
      UNION ALL SELECT 'Banquete (por pessoa)', 'Pronto'
      UNION ALL SELECT 'Pão (por unidade)', 'Pronto'
      UNION ALL SELECT 'Queijo (pedaço)', 'Pronto'
      UNION ALL SELECT 'Carne (pedaço)', 'Pronto'
      UNION ALL SELECT 'Cerveja (4 litros)', 'Bebida'
      UNION ALL SELECT 'Cerveja (caneca)', 'Bebida'
      UNION ALL SELECT 'Vinho Comum (jarra)', 'Bebida'
      UNION ALL SELECT 'Vinho Fino (garrafa)', 'Bebida') n;

UPDATE item
SET SIMILAR = (SELECT l.SIMILAR FROM loja_item l WHERE l.NOME = item.ITEM)
WHERE ITEM IN (SELECT NOME FROM loja_item);

DROP TABLE loja_item;

-- What a component shop stocks: the empty containers of the equipment list and the holy
-- symbols, which are a divine caster's focus. The component pouch stays a tool: the quick
-- creation's common gear leaves components out, and a pouch is common gear.
CREATE TEMP TABLE loja_classe (
  NOME          TEXT PRIMARY KEY,
  CLASSIFICACAO TEXT NOT NULL,
  ACHOU         INTEGER CHECK (ACHOU = 1)
);

INSERT INTO loja_classe (NOME, CLASSIFICACAO, ACHOU)
SELECT n.NOME, n.CLASSIFICACAO, (SELECT count(*) FROM item WHERE ITEM = n.NOME)
FROM (SELECT 'Mochila (vazia)' AS NOME, 'Recipiente' AS CLASSIFICACAO
      UNION ALL SELECT 'Barril (vazio)', 'Recipiente'
      UNION ALL SELECT 'Cesto (vazio)', 'Recipiente'
      UNION ALL SELECT 'Garrafa de Vinho de Vidro', 'Recipiente'
      UNION ALL SELECT 'Balde (vazio)', 'Recipiente'
      UNION ALL SELECT 'Estojo para Mapas ou Pergaminhos', 'Recipiente'
      UNION ALL SELECT 'Baú (vazio)', 'Recipiente'
      UNION ALL SELECT 'Frasco (vazio)', 'Recipiente'
      UNION ALL SELECT 'Jarro de Barro', 'Recipiente'
      UNION ALL SELECT 'Caneca de Barro', 'Recipiente'
      UNION ALL SELECT 'Jarra de Barro', 'Recipiente'
      UNION ALL SELECT 'Bolsa de Cinto (vazia)', 'Recipiente'
      UNION ALL SELECT 'Saco (vazio)', 'Recipiente'
      UNION ALL SELECT 'Frasco de Tinta ou Poção', 'Recipiente'
      UNION ALL SELECT 'Odre', 'Recipiente'
      UNION ALL SELECT 'Azevinho e Visco', 'Foco Divino'
      UNION ALL SELECT 'Símbolo Sagrado de Madeira', 'Foco Divino'
      UNION ALL SELECT 'Símbolo Sagrado de Prata', 'Foco Divino') n;

UPDATE item
SET CLASSIFICACAO = (SELECT l.CLASSIFICACAO FROM loja_classe l WHERE l.NOME = item.ITEM)
WHERE ITEM IN (SELECT NOME FROM loja_classe);

DROP TABLE loja_classe;

-- What an alchemist stocks: the alchemical items, which the shops read as not mundane
-- (MUNDANO 0). Every other reader that takes MUNDANO 0 for a magic item leaves the class
-- 'Alquímico' out, so these stay with the mundane gear everywhere else.
CREATE TEMP TABLE loja_alquimico (
  ID    INTEGER PRIMARY KEY,
  NOME  TEXT NOT NULL,
  ACHOU INTEGER CHECK (ACHOU = 1)
);

INSERT INTO loja_alquimico (ID, NOME, ACHOU)
SELECT n.ID, n.NOME,
       (SELECT count(*) FROM item WHERE ID = n.ID AND ITEM = n.NOME AND CLASSIFICACAO = 'Alquímico')
FROM (SELECT 203 AS ID, 'Ácido (frasco)' AS NOME
      UNION ALL SELECT 204, 'Fogo Alquímico (frasco)'
      UNION ALL SELECT 205, 'Antídoto (frasco)'
      UNION ALL SELECT 206, 'Tocha Eterna'
      UNION ALL SELECT 207, 'Água Benta (frasco)'
      UNION ALL SELECT 208, 'Bastão de Fumaça'
      UNION ALL SELECT 209, 'Bastão Solar'
      UNION ALL SELECT 210, 'Bolsa de Cola'
      UNION ALL SELECT 211, 'Pedra do Trovão'
      UNION ALL SELECT 212, 'Palito de Fogo') n;

UPDATE item SET MUNDANO = 0 WHERE ID IN (SELECT ID FROM loja_alquimico);

DROP TABLE loja_alquimico;
