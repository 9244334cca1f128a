-- Item descriptions in Portuguese, keyed by id and name (the guard fails the build on a moved row).

CREATE TEMP TABLE textos_guarda (linhas INTEGER CHECK (linhas = 1));

UPDATE item SET DESCRICAO = 'Esta luva de metal permite causar dano letal, e não dano não letal, com ataques desarmados. Fora isso, um golpe com manopla conta como ataque desarmado. O custo e o peso indicados são de uma única manopla. As armaduras médias e pesadas (exceto o peitoral) vêm com manoplas.'
 WHERE ID = 40 AND ITEM = 'Manopla';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Você recebe +2 de bônus nos testes de Prestidigitação feitos para esconder uma adaga no corpo (veja a perícia Prestidigitação).'
 WHERE ID = 41 AND ITEM = 'Adaga';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O bordão é uma arma dupla. Você pode lutar com ele como se lutasse com duas armas, mas, se o fizer, sofre todas as penalidades normais de ataque de lutar com duas armas, como se usasse uma arma de uma mão e uma arma leve. Uma criatura que empunhe o bordão com uma só mão não pode usá-lo como arma dupla: somente uma das pontas pode ser usada em cada rodada. O bordão é uma arma especial de monge, o que dá ao monge que o empunha opções especiais.'
 WHERE ID = 51 AND ITEM = 'Bordão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A rede serve para enredar inimigos. Ao arremessar uma rede, você faz um ataque de toque à distância contra o alvo. O alcance máximo da rede é de 3 m. Se acertar, o alvo fica enredado. Uma criatura enredada sofre -2 de penalidade nas jogadas de ataque e -4 de penalidade na Destreza, só se move com metade do deslocamento e não pode fazer investidas nem correr. Se você controlar a corda da rede vencendo um teste resistido de Força enquanto a segura, a criatura enredada só pode se mover dentro dos limites que a corda permitir. Se a criatura enredada tentar conjurar uma magia, precisa passar num teste de Concentração (CD 15) ou não consegue conjurá-la. Uma criatura enredada pode escapar com um teste de Arte da Fuga (CD 20), que é uma ação de rodada completa. A rede tem 5 pontos de vida e pode ser rompida com um teste de Força (CD 25), também uma ação de rodada completa. A rede só é útil contra criaturas de até uma categoria de tamanho acima ou abaixo da sua. A rede precisa estar dobrada para ser arremessada com eficácia. Na primeira vez que você arremessa a rede num combate, faz uma jogada de ataque de toque à distância normal. Depois que a rede é desdobrada, você sofre -4 de penalidade nas jogadas de ataque com ela. Um usuário com proficiência leva 2 rodadas para dobrar uma rede, e um sem proficiência leva o dobro.'
 WHERE ID = 114 AND ITEM = 'Rede';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A armadura inclui manoplas.'
 WHERE ID = 121 AND ITEM = 'Brunea';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O estrepe é um cravo de ferro de quatro pontas, feito de modo que uma das pontas sempre fique para cima, não importa como ele caia. Você espalha estrepes no chão na esperança de que os inimigos pisem neles ou ao menos precisem andar devagar para evitá-los. Um saco de 1 kg de estrepes cobre uma área de 1,5 m por 1,5 m. Cada vez que uma criatura entra numa área coberta de estrepes (ou passa uma rodada lutando dentro dela), pode pisar num deles. Os estrepes fazem uma jogada de ataque (bônus base de ataque +0) contra a criatura. Para esse ataque, os bônus de escudo, de armadura e de deflexão da criatura não contam. Se a criatura estiver calçada, recebe +2 de bônus de armadura na CA. Se os estrepes acertarem, a criatura pisou num deles. O estrepe causa 1 ponto de dano, e o deslocamento da criatura cai pela metade por causa do pé ferido. Essa penalidade de deslocamento dura 24 horas, ou até a criatura ser tratada com sucesso com um teste de Cura (CD 15), ou até receber pelo menos 1 ponto de cura mágica. Uma criatura que esteja fazendo uma investida ou correndo precisa parar imediatamente se pisar num estrepe. Qualquer criatura que se mova com metade do deslocamento ou menos consegue atravessar uma área de estrepes sem problemas. Estrepes podem não ser eficazes contra oponentes incomuns.'
 WHERE ID = 146 AND ITEM = 'Estrepes';
INSERT INTO textos_guarda VALUES (changes());

DROP TABLE textos_guarda;
