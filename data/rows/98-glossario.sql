-- One spelling for each rules term, after every imported and hand-written row: the old
-- forms are replaced where they stand, term by term (the data tests fail on them).

-- "Humanoide" in the current orthography
UPDATE classe SET CLASSE = replace(CLASSE, 'Humanóide', 'Humanoide')
 WHERE CLASSE GLOB '*Humanóide*';
UPDATE forma SET BUSCA = replace(BUSCA, 'Humanóide', 'Humanoide')
 WHERE BUSCA GLOB '*Humanóide*';
UPDATE monstro SET TIPO = replace(TIPO, 'Humanóide', 'Humanoide')
 WHERE TIPO GLOB '*Humanóide*';
UPDATE tipo SET NOME = replace(NOME, 'Humanóide', 'Humanoide')
 WHERE NOME GLOB '*Humanóide*';

-- "extraplanar" in one word in running text; the creature type keeps the edition's
-- "Extra-Planar", so that it never reads as the extraplanar subtype.
UPDATE classe SET DESCRICAO = replace(DESCRICAO, 'extra-planar', 'extraplanar')
 WHERE DESCRICAO GLOB '*extra-planar*';
UPDATE item SET DESCRICAO = replace(DESCRICAO, 'extra-planar', 'extraplanar')
 WHERE DESCRICAO GLOB '*extra-planar*';
UPDATE magias SET RESUMO = replace(RESUMO, 'extra-planar', 'extraplanar')
 WHERE RESUMO GLOB '*extra-planar*';
UPDATE magias SET DESCRICAO = replace(replace(DESCRICAO, 'Extra-planar', 'Extraplanar'), 'extra-planar', 'extraplanar')
 WHERE DESCRICAO GLOB '*Extra-planar*' OR DESCRICAO GLOB '*extra-planar*';
UPDATE modelo SET DESCRICAO = replace(DESCRICAO, 'extra-planar', 'extraplanar')
 WHERE DESCRICAO GLOB '*extra-planar*';
UPDATE pericias SET DESCRICAO = replace(replace(DESCRICAO, 'Extra-planar', 'Extraplanar'), 'extra-planar', 'extraplanar')
 WHERE DESCRICAO GLOB '*Extra-planar*' OR DESCRICAO GLOB '*extra-planar*';
UPDATE talento SET DESCRICAO = replace(DESCRICAO, 'extra-planar', 'extraplanar')
 WHERE DESCRICAO GLOB '*extra-planar*';
UPDATE talento SET RESUMO = replace(RESUMO, 'extra-planar', 'extraplanar')
 WHERE RESUMO GLOB '*extra-planar*';

-- "Mefite"
UPDATE classe SET DESCRICAO = replace(replace(DESCRICAO, 'Mephit', 'Mefite'), 'mephit', 'mefite')
 WHERE DESCRICAO GLOB '*Mephit*' OR DESCRICAO GLOB '*mephit*';
UPDATE especiais SET COMPLEMENTO = replace(COMPLEMENTO, 'mephit', 'mefite')
 WHERE COMPLEMENTO GLOB '*mephit*';
UPDATE monstro SET RACIAL = replace(RACIAL, 'Mephit', 'Mefite')
 WHERE RACIAL GLOB '*Mephit*';
UPDATE talento SET TALENTO = replace(TALENTO, 'Mephit', 'Mefite')
 WHERE TALENTO GLOB '*Mephit*';
UPDATE talento SET BUSCA = replace(BUSCA, 'mephit', 'mefite')
 WHERE BUSCA GLOB '*mephit*';
UPDATE talento SET DESCRICAO = replace(replace(DESCRICAO, 'Mephit', 'Mefite'), 'mephit', 'mefite')
 WHERE DESCRICAO GLOB '*Mephit*' OR DESCRICAO GLOB '*mephit*';
UPDATE talento SET RESUMO = replace(RESUMO, 'mephit', 'mefite')
 WHERE RESUMO GLOB '*mephit*';

-- "Dromita"
UPDATE monstro SET MONSTRO = replace(MONSTRO, 'Dromite', 'Dromita')
 WHERE MONSTRO GLOB '*Dromite*';
UPDATE monstro SET BUSCA = replace(BUSCA, 'dromite', 'dromita')
 WHERE BUSCA GLOB '*dromite*';

-- "Psicocristal"
UPDATE especiais SET NOME = replace(NOME, 'Psicristal', 'Psicocristal')
 WHERE NOME GLOB '*Psicristal*';
UPDATE magias SET RESUMO = replace(RESUMO, 'psicristal', 'psicocristal')
 WHERE RESUMO GLOB '*psicristal*';
UPDATE talento SET DESCRICAO = replace(DESCRICAO, 'psicristal', 'psicocristal')
 WHERE DESCRICAO GLOB '*psicristal*';
UPDATE talento SET RESUMO = replace(RESUMO, 'psicristal', 'psicocristal')
 WHERE RESUMO GLOB '*psicristal*';

-- "Similar à Magia" with the crase (search keys have no accents)
UPDATE classe SET DESCRICAO = replace(replace(replace(DESCRICAO, 'Similar a Magia', 'Similar à Magia'), 'similares a magia', 'similares à magia'), 'similar a magia', 'similar à magia')
 WHERE DESCRICAO GLOB '*Similar a Magia*' OR DESCRICAO GLOB '*similares a magia*' OR DESCRICAO GLOB '*similar a magia*';
UPDATE dominio SET DESCRICAO = replace(DESCRICAO, 'similar a magia', 'similar à magia')
 WHERE DESCRICAO GLOB '*similar a magia*';
UPDATE especiais SET NOME = replace(NOME, 'Similares a Magia', 'Similares à Magia')
 WHERE NOME GLOB '*Similares a Magia*';
UPDATE magias SET DESCRICAO = replace(replace(DESCRICAO, 'similares a magia', 'similares à magia'), 'similar a magia', 'similar à magia')
 WHERE DESCRICAO GLOB '*similares a magia*' OR DESCRICAO GLOB '*similar a magia*';
UPDATE modelo SET DESCRICAO = replace(DESCRICAO, 'similares a magia', 'similares à magia')
 WHERE DESCRICAO GLOB '*similares a magia*';
UPDATE pericias SET DESCRICAO = replace(DESCRICAO, 'similar a magia', 'similar à magia')
 WHERE DESCRICAO GLOB '*similar a magia*';
UPDATE talento SET TALENTO = replace(TALENTO, 'Similar a Magia', 'Similar à Magia')
 WHERE TALENTO GLOB '*Similar a Magia*';
UPDATE talento SET DESCRICAO = replace(replace(replace(DESCRICAO, 'Similar a Magia', 'Similar à Magia'), 'similares a magia', 'similares à magia'), 'similar a magia', 'similar à magia')
 WHERE DESCRICAO GLOB '*Similar a Magia*' OR DESCRICAO GLOB '*similares a magia*' OR DESCRICAO GLOB '*similar a magia*';
UPDATE talento SET RESUMO = replace(RESUMO, 'similar a magia', 'similar à magia')
 WHERE RESUMO GLOB '*similar a magia*';

-- "Leal" as the alignment
UPDATE magias SET RESUMO = replace(replace(replace(replace(RESUMO, 'ordeiras', 'leais'), 'ordeiros', 'leais'), 'ordeira', 'leal'), 'ordeiro', 'leal')
 WHERE RESUMO GLOB '*ordeiras*' OR RESUMO GLOB '*ordeiros*' OR RESUMO GLOB '*ordeira*' OR RESUMO GLOB '*ordeiro*';
UPDATE magias SET FOCO = replace(FOCO, 'ordeiro', 'leal')
 WHERE FOCO GLOB '*ordeiro*';
UPDATE pericias SET DESCRICAO = replace(replace(DESCRICAO, 'ordeiros', 'leais'), 'ordeiro', 'leal')
 WHERE DESCRICAO GLOB '*ordeiros*' OR DESCRICAO GLOB '*ordeiro*';
UPDATE talento SET DESCRICAO = replace(replace(DESCRICAO, 'ordeiras', 'leais'), 'ordeira', 'leal')
 WHERE DESCRICAO GLOB '*ordeiras*' OR DESCRICAO GLOB '*ordeira*';

-- "ação padrão"
UPDATE magias SET DESCRICAO = replace(DESCRICAO, ' ação normal,', ' ação padrão,')
 WHERE DESCRICAO GLOB '* ação normal,*';
UPDATE pericias SET DESCRICAO = replace(DESCRICAO, ' ação normal ', ' ação padrão ')
 WHERE DESCRICAO GLOB '* ação normal *';

-- the charm effect is an "encanto", as the descriptor says
UPDATE magias SET DESCRICAO = replace(replace(DESCRICAO, 'feitiços', 'encantos'), 'feitiço', 'encanto')
 WHERE DESCRICAO GLOB '*feitiços*' OR DESCRICAO GLOB '*feitiço*';

-- "nível de conjurador"
UPDATE item SET DESCRICAO = replace(DESCRICAO, 'nível do conjurador', 'nível de conjurador')
 WHERE DESCRICAO GLOB '*nível do conjurador*';
UPDATE listas SET DESCRICAO = replace(DESCRICAO, 'nível do conjurador', 'nível de conjurador')
 WHERE DESCRICAO GLOB '*nível do conjurador*';
UPDATE magias SET DESCRICAO = replace(DESCRICAO, 'nível do conjurador', 'nível de conjurador')
 WHERE DESCRICAO GLOB '*nível do conjurador*';
UPDATE talento SET DESCRICAO = replace(DESCRICAO, 'nível do conjurador', 'nível de conjurador')
 WHERE DESCRICAO GLOB '*nível do conjurador*';

-- damage reduction "/mágica"
UPDATE especiais SET NOME = replace(NOME, '5/magia', '5/mágica')
 WHERE NOME GLOB '*5/magia*';
UPDATE item SET ITEM = replace(replace(ITEM, '0/magia', '0/mágica'), '5/magia', '5/mágica')
 WHERE ITEM GLOB '*0/magia*' OR ITEM GLOB '*5/magia*';
UPDATE item SET BUSCA = replace(replace(BUSCA, '0/magia', '0/magica'), '5/magia', '5/magica')
 WHERE BUSCA GLOB '*0/magia*' OR BUSCA GLOB '*5/magia*';
UPDATE item SET IDENTIFICAR = replace(replace(IDENTIFICAR, '0/magia', '0/mágica'), '5/magia', '5/mágica')
 WHERE IDENTIFICAR GLOB '*0/magia*' OR IDENTIFICAR GLOB '*5/magia*';

-- damage reduction "/cortante"
UPDATE magias SET DESCRICAO = replace(DESCRICAO, '10/corte', '10/cortante')
 WHERE DESCRICAO GLOB '*10/corte*';

-- bonus types with their accents
UPDATE bonus SET BONUS = replace(replace(BONUS, 'Alquimico', 'Alquímico'), 'Merito', 'Mérito')
 WHERE BONUS GLOB '*Alquimico*' OR BONUS GLOB '*Merito*';
