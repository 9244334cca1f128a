-- Adjustments after the fixed feats, classes and bonus types: the metamagic and metapsionic
-- feats the spell page knows by id, and the bonus type names the benefit editor looks up.
--
-- Range, area and duration doubling on the spell page:
--   range    64 Ampliar Magia, 893 Ampliar Poder (and the "Bastão Metamágico de Ampliar" rods)
--   area     211 Expandir Magia, 832 Expandir Poder, 2622 Expandir Energia (our own)
--   duration 2766 Estender Poder (powers are never prepared, so it is only ever switched on
--            at the moment of manifesting)
-- The open-rules feats move to those ids by name; the imported feats that sat at 64 and 211
-- take the ids Ampliar Magia and Expandir Magia leave. A missing name stops the build.

CREATE TEMP TABLE mover_ajuste (
  NOVO    INTEGER NOT NULL UNIQUE,
  NOME    TEXT NOT NULL UNIQUE,
  ANTIGO  INTEGER NOT NULL UNIQUE
);
INSERT INTO mover_ajuste (NOVO, NOME, ANTIGO)
SELECT 64, 'Ampliar Magia', (SELECT ID FROM talento WHERE TALENTO = 'Ampliar Magia')
UNION ALL SELECT (SELECT ID FROM talento WHERE TALENTO = 'Ampliar Magia'), 'Foco Psiônico Épico',
                 (SELECT ID FROM talento WHERE TALENTO = 'Foco Psiônico Épico')
UNION ALL SELECT 211, 'Expandir Magia', (SELECT ID FROM talento WHERE TALENTO = 'Expandir Magia')
UNION ALL SELECT (SELECT ID FROM talento WHERE TALENTO = 'Expandir Magia'), 'Expandir Aura de Coragem',
                 (SELECT ID FROM talento WHERE TALENTO = 'Expandir Aura de Coragem')
UNION ALL SELECT 893, 'Ampliar Poder', (SELECT ID FROM talento WHERE TALENTO = 'Ampliar Poder')
UNION ALL SELECT 832, 'Expandir Poder', (SELECT ID FROM talento WHERE TALENTO = 'Expandir Poder')
UNION ALL SELECT 2766, 'Estender Poder', (SELECT ID FROM talento WHERE TALENTO = 'Estender Poder');
-- Rows already where they belong need no move (and would only trip the swap below).
DELETE FROM mover_ajuste WHERE NOVO = ANTIGO;

-- Benefit strings name no moved feat today; should an import ever add one, stop the build
-- here so that it is moved too instead of silently pointing at the other feat.
CREATE TEMP TABLE guarda_ajuste (REFERENCIAS INTEGER CHECK (REFERENCIAS = 0));
INSERT INTO guarda_ajuste
SELECT count(*) FROM mover_ajuste m, (
        SELECT BENEFICIOS B FROM talento UNION ALL SELECT BENEFICIOS FROM item
        UNION ALL SELECT BENEFICIOS FROM habilidades UNION ALL SELECT BENEFICIOS FROM materiais
        UNION ALL SELECT BENEFICIOS FROM magias UNION ALL SELECT BENEFICIOS FROM acoes
        UNION ALL SELECT BENEFICIOS FROM dominio UNION ALL SELECT BENEFICIOS FROM especiais
        UNION ALL SELECT BENEFICIOS FROM modelo UNION ALL SELECT BUSCA FROM forma
        UNION ALL SELECT OUTROS FROM modelo_tm) b
 WHERE b.B GLOB '*<TAL>' || m.ANTIGO || '[^0-9]*' OR b.B GLOB '*<TAL>' || m.ANTIGO;

-- Two steps through negative ids, since the swapped pairs trade places.
UPDATE talento SET ID = -(SELECT NOVO FROM mover_ajuste WHERE ANTIGO = talento.ID)
 WHERE ID IN (SELECT ANTIGO FROM mover_ajuste);
UPDATE talento SET ID = -ID WHERE ID < 0;

UPDATE classe_niv_tal SET ID_TAL = (SELECT NOVO FROM mover_ajuste WHERE ANTIGO = classe_niv_tal.ID_TAL)
 WHERE ID_TAL IN (SELECT ANTIGO FROM mover_ajuste);
UPDATE classe_niv_tal SET ID_TB = (SELECT NOVO FROM mover_ajuste WHERE ANTIGO = classe_niv_tal.ID_TB)
 WHERE ID_TB IN (SELECT ANTIGO FROM mover_ajuste);
UPDATE classe_arm SET ID_TAL = (SELECT NOVO FROM mover_ajuste WHERE ANTIGO = classe_arm.ID_TAL)
 WHERE ID_TAL IN (SELECT ANTIGO FROM mover_ajuste);
UPDATE monstro_tal SET ID_TAL = (SELECT NOVO FROM mover_ajuste WHERE ANTIGO = monstro_tal.ID_TAL)
 WHERE ID_TAL IN (SELECT ANTIGO FROM mover_ajuste);
UPDATE forma SET ID_TAL = (SELECT NOVO FROM mover_ajuste WHERE ANTIGO = forma.ID_TAL)
 WHERE ID_TAL IN (SELECT ANTIGO FROM mover_ajuste);
UPDATE hsm SET ID_TAL = (SELECT NOVO FROM mover_ajuste WHERE ANTIGO = hsm.ID_TAL)
 WHERE ID_TAL IN (SELECT ANTIGO FROM mover_ajuste);

-- Prerequisite strings follow the moves (the walk is the view pre_movido).
INSERT INTO mover_pre (NOVO, ANTIGO) SELECT NOVO, ANTIGO FROM mover_ajuste;
CREATE TEMP TABLE pre_ajuste_novo AS SELECT * FROM pre_movido;

UPDATE talento SET PRE_REQUISITOS = (SELECT TEXTO FROM pre_ajuste_novo WHERE TABELA = 'talento' AND ID = talento.ID)
 WHERE ID IN (SELECT ID FROM pre_ajuste_novo WHERE TABELA = 'talento');
UPDATE classe SET PRE_REQUISITOS = (SELECT TEXTO FROM pre_ajuste_novo WHERE TABELA = 'classe' AND ID = classe.ID)
 WHERE ID IN (SELECT ID FROM pre_ajuste_novo WHERE TABELA = 'classe');

DROP TABLE pre_ajuste_novo;
DELETE FROM mover_pre;
DROP TABLE guarda_ajuste;
DROP TABLE mover_ajuste;

-- Area doubling for energy spells: the cheaper, narrower sibling of Expandir Magia, like
-- Maximizar Energia and Potencializar Energia are of theirs.
INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,PRE_REQUISITOS,BENEFICIOS,DESCRICAO,RESUMO,ID_FON,PAGINA,ADD_GUER,ADD_MAGO,ADD_MONGE) VALUES
(2622,'Expandir Energia','expandir energia','Metamágico','MET',
 '<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Expandir Magia') || '|',NULL,
 'Você pode aumentar a área de magias de energia (ácido, eletricidade, fogo, frio ou sônico). As medidas de uma explosão, emanação, linha ou dispersão são dobradas. A magia ocupa um espaço 2 círculos acima do normal. Talento metamágico.',
 'Dobra a área de magias de energia; +2 níveis.',3,NULL,0,1,0);

-- Magia Contínua doubles the range as well as the duration.
UPDATE talento SET
  DESCRICAO = 'O alcance e a duração da magia são dobrados, e a duração pode ultrapassar o limite máximo normal da magia (até o dobro). Talento metamágico.',
  RESUMO = 'Alcance e duração dobrados.'
 WHERE ID = 452;

-- The benefit editor writes "<BTP>" with the id it looks up by these names.
UPDATE bonus SET BONUS = 'Cumulativo' WHERE ID = 0 AND BONUS = 'Sem Tipo';
UPDATE bonus SET BONUS = 'Alquimico' WHERE ID = 1 AND BONUS = 'Alquímico';
UPDATE bonus SET BONUS = 'Escudo Melhoria' WHERE ID = 2 AND BONUS = 'Melhoria de Escudo';
UPDATE bonus SET BONUS = 'Circunstância Cobertura' WHERE ID = 5 AND BONUS = 'Cobertura';
UPDATE bonus SET BONUS = 'Debuff' WHERE ID = 23 AND BONUS = 'Penalidade';
