-- Item descriptions in Portuguese, keyed by id and name (the guard fails the build on a moved row).

CREATE TEMP TABLE textos_guarda (linhas INTEGER CHECK (linhas = 1));

UPDATE item SET DESCRICAO = 'Esta luva de metal permite causar dano letal, e não dano não letal, com ataques desarmados. Fora isso, um golpe com manopla conta como ataque desarmado. O custo e o peso indicados são de uma única manopla. As armaduras médias e pesadas (exceto o peitoral) vêm com manoplas.'
 WHERE ID = 40 AND ITEM = 'Manopla';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Você recebe +2 de bônus nos testes de Prestidigitação feitos para esconder uma adaga no corpo (veja a perícia Prestidigitação).'
 WHERE ID = 41 AND ITEM = 'Adaga';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A foice curta pode ser usada para derrubar. Se você for derrubado na sua própria tentativa, pode largar a foice para evitar a queda.'
 WHERE ID = 45 AND ITEM = 'Foice Curta';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A lança curta é pequena o bastante para ser usada com uma mão. Também pode ser arremessada.'
 WHERE ID = 49 AND ITEM = 'Lança Curta';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A lança longa tem alcance: ataca a 3 m, mas não contra um inimigo adjacente. Se preparada contra uma investida, causa dano dobrado ao acertar quem faz a investida.'
 WHERE ID = 50 AND ITEM = 'Lança Longa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O bordão é uma arma dupla. Você pode lutar com ele como se lutasse com duas armas, mas, se o fizer, sofre todas as penalidades normais de ataque de lutar com duas armas, como se usasse uma arma de uma mão e uma arma leve. Uma criatura que empunhe o bordão com uma só mão não pode usá-lo como arma dupla: somente uma das pontas pode ser usada em cada rodada. O bordão é uma arma especial de monge, o que dá ao monge que o empunha opções especiais.'
 WHERE ID = 51 AND ITEM = 'Bordão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A lança pode ser arremessada. Se você preparar a lança contra uma investida, causa dano dobrado ao acertar quem faz a investida.'
 WHERE ID = 52 AND ITEM = 'Lança';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Você arma a besta pesada girando uma pequena manivela. Recarregá-la é uma ação de rodada completa que provoca ataques de oportunidade. Normalmente exige as duas mãos, mas você pode dispará-la (não recarregar) com uma mão com -4 nas jogadas de ataque, ou uma em cada mão, com as penalidades de lutar com duas armas de uma mão, que se somam à de disparar com uma mão.'
 WHERE ID = 53 AND ITEM = 'Besta Pesada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Você arma a besta leve puxando uma alavanca. Recarregá-la é uma ação de movimento que provoca ataques de oportunidade. Normalmente exige as duas mãos, mas você pode dispará-la (não recarregar) com uma mão com -2 nas jogadas de ataque, ou uma em cada mão, com as penalidades de lutar com duas armas leves, que se somam à de disparar com uma mão.'
 WHERE ID = 55 AND ITEM = 'Besta Leve';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Como não foi feita para o corpo a corpo, usá-la assim conta como arma sem proficiência, com -4 de penalidade nas jogadas de ataque.'
 WHERE ID = 57 AND ITEM = 'Azagaia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O modificador de Força se aplica às jogadas de dano com a funda, como nas armas de arremesso. Você pode disparar (não recarregar) com uma mão. Recarregar é uma ação de movimento que exige as duas mãos e provoca ataques de oportunidade. Pedras comuns causam dano como se a arma fosse de uma categoria de tamanho menor, com -1 nas jogadas de ataque.'
 WHERE ID = 58 AND ITEM = 'Funda';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'As balas vêm numa bolsa de couro com 10. A bala que acerta o alvo se destrói; a que erra tem 50% de chance de se destruir ou se perder.'
 WHERE ID = 59 AND ITEM = 'Balas de Funda (10)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Você pode pôr cravos na armadura, que causam dano numa luta agarrada ou como ataque separado. Veja as armaduras para os detalhes.'
 WHERE ID = 67 AND ITEM = 'Armadura com Cravos (ataque)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Com o mangual, você recebe +2 de bônus nas jogadas de ataque resistidas para desarmar. Também serve para derrubar; se você for derrubado na sua tentativa, pode largá-lo para evitar a queda.'
 WHERE ID = 71 AND ITEM = 'Mangual';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Com o talento Acuidade com Arma, você usa a Destreza no lugar da Força nas jogadas de ataque com um florete do seu tamanho, embora não seja uma arma leve. Não pode ser empunhado com as duas mãos para somar 1,5 vez a Força ao dano.'
 WHERE ID = 75 AND ITEM = 'Florete';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Você pode golpear com o escudo em vez de usá-lo para se defender. Veja as armaduras para os detalhes.'
 WHERE ID = 77 AND ITEM = 'Escudo Pesado (ataque)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Você pode golpear com o escudo com cravos em vez de usá-lo para se defender. Veja as armaduras para os detalhes.'
 WHERE ID = 79 AND ITEM = 'Escudo Pesado com Cravos (ataque)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Esta arma pode ser arremessada. Se você preparar o tridente contra uma investida, causa dano dobrado ao acertar quem faz a investida.'
 WHERE ID = 80 AND ITEM = 'Tridente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A glaive tem alcance: você pode atacar oponentes a 3 m, mas não pode usá-la contra um inimigo adjacente.'
 WHERE ID = 83 AND ITEM = 'Glaive';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Com o mangual, você recebe +2 de bônus nas jogadas de ataque resistidas para desarmar. Também serve para derrubar; se você for derrubado na sua tentativa, pode largá-lo para evitar a queda.'
 WHERE ID = 86 AND ITEM = 'Mangual Pesado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A guisarme tem alcance: ataca a 3 m, mas não contra um inimigo adjacente. Também serve para derrubar; se você for derrubado na sua tentativa, pode largá-la para evitar a queda.'
 WHERE ID = 88 AND ITEM = 'Guisarme';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Se você preparar a alabarda contra uma investida, causa dano dobrado ao acertar quem faz a investida. Serve para derrubar; se você for derrubado na sua tentativa, pode largá-la para evitar a queda.'
 WHERE ID = 89 AND ITEM = 'Alabarda';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A lança de montaria causa dano dobrado quando usada do lombo de uma montaria em investida. Tem alcance: ataca a 3 m, mas não contra um inimigo adjacente. Montado, você pode empunhá-la com uma mão.'
 WHERE ID = 90 AND ITEM = 'Lança de Montaria';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O ranseur tem alcance: ataca a 3 m, mas não contra um inimigo adjacente. Com ele, você recebe +2 de bônus nas jogadas de ataque resistidas para desarmar.'
 WHERE ID = 91 AND ITEM = 'Ranseur';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A foice longa pode ser usada para derrubar. Se você for derrubado na sua própria tentativa, pode largar a foice para evitar a queda.'
 WHERE ID = 92 AND ITEM = 'Foice Longa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O arco exige pelo menos as duas mãos, qualquer que seja o tamanho. O arco longo é desajeitado demais para ser usado montado. Uma penalidade por Força baixa se aplica às jogadas de dano com o arco longo; um bônus por Força alta só se aplica com o arco longo composto, não com o comum.'
 WHERE ID = 93 AND ITEM = 'Arco Longo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Usada no corpo a corpo, a flecha conta como arma improvisada leve (-4 nas jogadas de ataque) com o dano de uma adaga do seu tamanho. As flechas vêm numa aljava com 20. A que acerta se destrói; a que erra tem 50% de chance de se destruir ou se perder.'
 WHERE ID = 94 AND ITEM = 'Flechas (20)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O arco exige pelo menos as duas mãos, qualquer que seja o tamanho. O arco curto pode ser usado montado. Uma penalidade por Força baixa se aplica às jogadas de dano com o arco curto; um bônus por Força alta só se aplica com o arco curto composto, não com o comum.'
 WHERE ID = 95 AND ITEM = 'Arco Curto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O kama é uma arma especial de monge, o que dá ao monge que o empunha opções especiais. Pode ser usado para derrubar; se você for derrubado na sua própria tentativa, pode largar o kama para evitar a queda.'
 WHERE ID = 96 AND ITEM = 'Kama';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O nunchaku é uma arma especial de monge. Com ele, você recebe +2 de bônus nas jogadas de ataque resistidas para desarmar (inclusive para evitar ser desarmado se falhar).'
 WHERE ID = 97 AND ITEM = 'Nunchaku';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Com o sai, você recebe +4 de bônus nas jogadas de ataque resistidas para desarmar (inclusive para evitar ser desarmado se falhar). O sai é uma arma especial de monge.'
 WHERE ID = 98 AND ITEM = 'Sai';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O siangham é uma arma especial de monge, o que dá ao monge que o empunha opções especiais.'
 WHERE ID = 99 AND ITEM = 'Siangham';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A espada bastarda é grande demais para ser usada com uma mão sem treinamento especial, por isso é uma arma exótica. Com as duas mãos, pode ser usada como arma comum.'
 WHERE ID = 101 AND ITEM = 'Espada Bastarda';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O chicote causa dano não letal e não causa dano a criaturas com bônus de armadura +1 ou maior ou bônus de armadura natural +3 ou maior. Conta como arma corpo a corpo com alcance de 4,5 m, mas você não ameaça essa área; ao contrário da maioria das armas de alcance, pode ser usado contra inimigos a qualquer distância dentro do alcance, inclusive adjacentes. Usar o chicote provoca ataque de oportunidade, como uma arma à distância. Serve para derrubar (pode largá-lo se for derrubado na sua tentativa) e concede +2 nas jogadas de ataque resistidas para desarmar. Com Acuidade com Arma, usa a Destreza nas jogadas de ataque com um chicote do seu tamanho.'
 WHERE ID = 102 AND ITEM = 'Chicote';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O machado duplo orc é uma arma dupla. Você pode lutar com ele como se lutasse com duas armas, sofrendo as penalidades normais de lutar com duas armas, como se usasse uma arma de uma mão e uma leve. Uma criatura que o empunhe com uma só mão não pode usá-lo como arma dupla: só uma das pontas pode ser usada em cada rodada.'
 WHERE ID = 103 AND ITEM = 'Machado Duplo Orc';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A corrente com cravos tem alcance: você ataca oponentes a 3 m e, ao contrário da maioria das armas de alcance, também um inimigo adjacente. Serve para derrubar; se você for derrubado na sua tentativa, pode largá-la. Com ela, recebe +2 nas jogadas de ataque resistidas para desarmar. Com Acuidade com Arma, usa a Destreza no lugar da Força nas jogadas de ataque com uma corrente do seu tamanho.'
 WHERE ID = 104 AND ITEM = 'Corrente com Cravos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O mangual atroz é uma arma dupla. Você pode lutar com ele como se lutasse com duas armas, sofrendo as penalidades normais, como se usasse uma arma de uma mão e uma leve. Empunhado com uma só mão, só uma das pontas pode ser usada em cada rodada. Com ele, você recebe +2 nas jogadas de ataque resistidas para desarmar. Também serve para derrubar; se você for derrubado na sua tentativa, pode largá-lo para evitar a queda.'
 WHERE ID = 105 AND ITEM = 'Mangual Atroz';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A espada de duas lâminas é uma arma dupla. Você pode lutar com ela como se lutasse com duas armas, sofrendo as penalidades normais de lutar com duas armas, como se usasse uma arma de uma mão e uma leve. Uma criatura que a empunhe com uma só mão não pode usá-la como arma dupla: só uma das pontas pode ser usada em cada rodada.'
 WHERE ID = 107 AND ITEM = 'Espada de Duas Lâminas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Com esta arma você faz ataques à distância para derrubar um oponente. Você não pode ser derrubado na sua própria tentativa com boleadeiras.'
 WHERE ID = 108 AND ITEM = 'Boleadeira';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Você arma a besta de mão com a mão. Recarregá-la é uma ação de movimento que provoca ataques de oportunidade. Pode disparar (não recarregar) com uma mão sem penalidade, ou uma em cada mão, com as penalidades de lutar com duas armas leves.'
 WHERE ID = 109 AND ITEM = 'Besta de Mão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Usado no corpo a corpo, o virote conta como arma improvisada leve (-4 nas jogadas de ataque) com o dano de uma adaga do seu tamanho (decisivo ×2). Os virotes vêm num estojo de madeira com 10 (ou 5, para a besta de repetição). O que acerta se destrói; o que erra tem 50% de chance de se destruir ou se perder.'
 WHERE ID = 110 AND ITEM = 'Virotes de Besta de Mão (10)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Usado no corpo a corpo, o virote conta como arma improvisada leve (-4 nas jogadas de ataque) com o dano de uma adaga do seu tamanho (decisivo ×2). Os virotes vêm num estojo de madeira com 10 (ou 5, para a besta de repetição). O que acerta se destrói; o que erra tem 50% de chance de se destruir ou se perder.'
 WHERE ID = 112 AND ITEM = 'Virotes de Besta de Repetição (5)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A rede serve para enredar inimigos. Ao arremessar uma rede, você faz um ataque de toque à distância contra o alvo. O alcance máximo da rede é de 3 m. Se acertar, o alvo fica enredado. Uma criatura enredada sofre -2 de penalidade nas jogadas de ataque e -4 de penalidade na Destreza, só se move com metade do deslocamento e não pode fazer investidas nem correr. Se você controlar a corda da rede vencendo um teste resistido de Força enquanto a segura, a criatura enredada só pode se mover dentro dos limites que a corda permitir. Se a criatura enredada tentar conjurar uma magia, precisa passar num teste de Concentração (CD 15) ou não consegue conjurá-la. Uma criatura enredada pode escapar com um teste de Arte da Fuga (CD 20), que é uma ação de rodada completa. A rede tem 5 pontos de vida e pode ser rompida com um teste de Força (CD 25), também uma ação de rodada completa. A rede só é útil contra criaturas de até uma categoria de tamanho acima ou abaixo da sua. A rede precisa estar dobrada para ser arremessada com eficácia. Na primeira vez que você arremessa a rede num combate, faz uma jogada de ataque de toque à distância normal. Depois que a rede é desdobrada, você sofre -4 de penalidade nas jogadas de ataque com ela. Um usuário com proficiência leva 2 rodadas para dobrar uma rede, e um sem proficiência leva o dobro.'
 WHERE ID = 114 AND ITEM = 'Rede';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A shuriken é uma arma especial de monge, o que dá ao monge que a empunha opções especiais. Não pode ser usada no corpo a corpo. Embora seja arremessada, é tratada como munição para sacá-la, fabricar versões obra-prima ou especiais e para o que acontece depois do arremesso.'
 WHERE ID = 115 AND ITEM = 'Shuriken (5)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O camisão de cota de malha vem com um capacete de aço.'
 WHERE ID = 119 AND ITEM = 'Camisão de Cota de Malha';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A armadura inclui manoplas.'
 WHERE ID = 121 AND ITEM = 'Brunea';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A armadura inclui manoplas.'
 WHERE ID = 122 AND ITEM = 'Cota de Malha';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Vem com elmo e grevas.'
 WHERE ID = 123 AND ITEM = 'Peitoral de Aço';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A armadura inclui manoplas.'
 WHERE ID = 124 AND ITEM = 'Loriga Segmentada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A armadura inclui manoplas.'
 WHERE ID = 125 AND ITEM = 'Meia-Armadura de Talas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A armadura inclui manoplas.'
 WHERE ID = 126 AND ITEM = 'Meia-Armadura';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A armadura inclui manoplas, botas de couro pesadas, elmo com viseira e um acolchoado grosso usado por baixo. Cada armadura de batalha precisa ser ajustada ao dono por um mestre armeiro; uma capturada pode ser ajustada por 200 a 800 PO (2d4 × 100).'
 WHERE ID = 127 AND ITEM = 'Armadura de Batalha';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Você prende o escudo ao antebraço e o segura com a mão. O escudo leve permite levar outros itens nessa mão, mas não usar armas com ela. Madeira ou aço: oferecem a mesma proteção básica, mas reagem de modo diferente a ataques especiais. Golpe com escudo: você pode golpear um oponente com o escudo leve como arma da mão inábil (dano na tabela de armas); assim, ele é uma arma comum de concussão, tratada como arma leve para as penalidades de ataque. Se atacar com o escudo, perde o bônus na CA até a sua próxima ação. Um bônus de melhoria no escudo não melhora o golpe, mas o escudo pode ser encantado como arma.'
 WHERE ID = 129 AND ITEM = 'Escudo Leve de Madeira';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Você prende o escudo ao antebraço e o segura com a mão. O escudo leve permite levar outros itens nessa mão, mas não usar armas com ela. Madeira ou aço: oferecem a mesma proteção básica, mas reagem de modo diferente a ataques especiais. Golpe com escudo: você pode golpear um oponente com o escudo leve como arma da mão inábil (dano na tabela de armas); assim, ele é uma arma comum de concussão, tratada como arma leve para as penalidades de ataque. Se atacar com o escudo, perde o bônus na CA até a sua próxima ação. Um bônus de melhoria no escudo não melhora o golpe, mas o escudo pode ser encantado como arma.'
 WHERE ID = 130 AND ITEM = 'Escudo Leve de Aço';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Você prende o escudo ao antebraço e o segura com a mão. O escudo pesado é tão pesado que a mão do escudo não pode ser usada para mais nada. Madeira ou aço: oferecem a mesma proteção básica, mas reagem de modo diferente a ataques especiais. Golpe com escudo: você pode golpear um oponente com o escudo pesado como arma da mão inábil (dano na tabela de armas); assim, ele é uma arma comum de concussão, tratada como arma de uma mão para as penalidades de ataque. Se atacar com o escudo, perde o bônus na CA até a sua próxima ação. Um bônus de melhoria no escudo não melhora o golpe, mas o escudo pode ser encantado como arma.'
 WHERE ID = 131 AND ITEM = 'Escudo Pesado de Madeira';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Você prende o escudo ao antebraço e o segura com a mão. O escudo pesado é tão pesado que a mão do escudo não pode ser usada para mais nada. Madeira ou aço: oferecem a mesma proteção básica, mas reagem de modo diferente a ataques especiais. Golpe com escudo: você pode golpear um oponente com o escudo pesado como arma da mão inábil (dano na tabela de armas); assim, ele é uma arma comum de concussão, tratada como arma de uma mão para as penalidades de ataque. Se atacar com o escudo, perde o bônus na CA até a sua próxima ação. Um bônus de melhoria no escudo não melhora o golpe, mas o escudo pode ser encantado como arma.'
 WHERE ID = 132 AND ITEM = 'Escudo Pesado de Aço';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Você pode pôr cravos na armadura, que causam dano perfurante extra (veja a tabela de armas) num ataque bem-sucedido de agarrar. Os cravos contam como arma comum; sem proficiência, você sofre -4 nos testes de agarrar ao usá-los. Também pode atacar com eles num ataque corpo a corpo normal (ou com a mão inábil), como arma leve, mas não no mesmo turno em que atacou com outra arma da mão inábil. Um bônus de melhoria na armadura não melhora os cravos, mas eles podem ser encantados como armas.'
 WHERE ID = 134 AND ITEM = 'Cravos para Armadura';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Os cravos transformam o escudo numa arma perfurante comum e aumentam o dano do golpe com escudo como se ele fosse de uma categoria de tamanho maior. Broquel e escudo de corpo não recebem cravos. Fora isso, atacar com o escudo com cravos é como golpear com o escudo. Um bônus de melhoria no escudo não melhora o golpe, mas o escudo com cravos pode ser encantado como arma.'
 WHERE ID = 136 AND ITEM = 'Cravos para Escudo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O estrepe é um cravo de ferro de quatro pontas, feito de modo que uma das pontas sempre fique para cima, não importa como ele caia. Você espalha estrepes no chão na esperança de que os inimigos pisem neles ou ao menos precisem andar devagar para evitá-los. Um saco de 1 kg de estrepes cobre uma área de 1,5 m por 1,5 m. Cada vez que uma criatura entra numa área coberta de estrepes (ou passa uma rodada lutando dentro dela), pode pisar num deles. Os estrepes fazem uma jogada de ataque (bônus base de ataque +0) contra a criatura. Para esse ataque, os bônus de escudo, de armadura e de deflexão da criatura não contam. Se a criatura estiver calçada, recebe +2 de bônus de armadura na CA. Se os estrepes acertarem, a criatura pisou num deles. O estrepe causa 1 ponto de dano, e o deslocamento da criatura cai pela metade por causa do pé ferido. Essa penalidade de deslocamento dura 24 horas, ou até a criatura ser tratada com sucesso com um teste de Cura (CD 15), ou até receber pelo menos 1 ponto de cura mágica. Uma criatura que esteja fazendo uma investida ou correndo precisa parar imediatamente se pisar num estrepe. Qualquer criatura que se mova com metade do deslocamento ou menos consegue atravessar uma área de estrepes sem problemas. Estrepes podem não ser eficazes contra oponentes incomuns.'
 WHERE ID = 146 AND ITEM = 'Estrepes';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A vela ilumina fracamente um raio de 1,5 m e queima por 1 hora.'
 WHERE ID = 147 AND ITEM = 'Vela';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A corrente tem dureza 10 e 5 pontos de vida. Pode ser rompida com um teste de Força (CD 26).'
 WHERE ID = 150 AND ITEM = 'Corrente (3 m)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O pé de cabra concede +2 de bônus de circunstância nos testes de Força para forçar coisas. Em combate, conta como arma improvisada de uma mão com o dano de uma clava do seu tamanho.'
 WHERE ID = 153 AND ITEM = 'Pé de Cabra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Acender uma tocha com pederneira e isqueiro é uma ação de rodada completa, e acender qualquer outro fogo leva pelo menos esse tempo.'
 WHERE ID = 158 AND ITEM = 'Pederneira';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Arremessar um gancho de escalada com sucesso exige um teste de Usar Cordas (CD 10, +2 a cada 3 m de distância).'
 WHERE ID = 159 AND ITEM = 'Gancho de Escalada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Usado em combate, o martelo conta como arma improvisada de uma mão que causa dano de concussão igual ao de uma manopla com cravos do seu tamanho.'
 WHERE ID = 160 AND ITEM = 'Martelo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Esta é a tinta preta. Tintas de outras cores custam o dobro.'
 WHERE ID = 161 AND ITEM = 'Tinta (frasco de 30 ml)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Esta jarra simples de cerâmica tem rolha e comporta 4 litros de líquido.'
 WHERE ID = 163 AND ITEM = 'Jarro de Barro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A lamparina ilumina bem um raio de 4,5 m, dá penumbra até 9 m e queima por 6 horas com meio litro de óleo. Pode ser carregada numa mão.'
 WHERE ID = 165 AND ITEM = 'Lamparina Comum';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A lanterna furta-fogo ilumina bem um cone de 18 m e dá penumbra num cone de 36 m. Queima por 6 horas com meio litro de óleo e pode ser carregada numa mão.'
 WHERE ID = 166 AND ITEM = 'Lanterna Furta-Fogo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A lanterna coberta ilumina bem um raio de 9 m e dá penumbra até 18 m. Queima por 6 horas com meio litro de óleo e pode ser carregada numa mão.'
 WHERE ID = 167 AND ITEM = 'Lanterna Coberta';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A CD para abrir uma fechadura com Abrir Fechaduras depende da qualidade: muito simples (CD 20), comum (CD 25), boa (CD 30) ou excelente (CD 40).'
 WHERE ID = 168 AND ITEM = 'Fechadura Muito Simples';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A CD para abrir uma fechadura com Abrir Fechaduras depende da qualidade: muito simples (CD 20), comum (CD 25), boa (CD 30) ou excelente (CD 40).'
 WHERE ID = 169 AND ITEM = 'Fechadura Comum';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A CD para abrir uma fechadura com Abrir Fechaduras depende da qualidade: muito simples (CD 20), comum (CD 25), boa (CD 30) ou excelente (CD 40).'
 WHERE ID = 170 AND ITEM = 'Fechadura Boa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A CD para abrir uma fechadura com Abrir Fechaduras depende da qualidade: muito simples (CD 20), comum (CD 25), boa (CD 30) ou excelente (CD 40).'
 WHERE ID = 171 AND ITEM = 'Fechadura Excelente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'As algemas prendem uma criatura Média. A criatura algemada pode se soltar com Arte da Fuga (CD 30, ou 35 para algemas obra-prima) ou quebrá-las com um teste de Força (CD 26, ou 28 para obra-prima). Têm dureza 10 e 10 pontos de vida. A maioria tem fechadura: some o custo da fechadura. Algemas para criaturas Pequenas custam o mesmo; para Grandes, dez vezes mais; para Enormes, cem vezes. Criaturas Imensas, Colossais, Miúdas, Diminutas e Minúsculas só podem ser presas por algemas especiais.'
 WHERE ID = 172 AND ITEM = 'Algemas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'As algemas prendem uma criatura Média. A criatura algemada pode se soltar com Arte da Fuga (CD 30, ou 35 para algemas obra-prima) ou quebrá-las com um teste de Força (CD 26, ou 28 para obra-prima). Têm dureza 10 e 10 pontos de vida. A maioria tem fechadura: some o custo da fechadura. Algemas para criaturas Pequenas custam o mesmo; para Grandes, dez vezes mais; para Enormes, cem vezes. Criaturas Imensas, Colossais, Miúdas, Diminutas e Minúsculas só podem ser presas por algemas especiais.'
 WHERE ID = 173 AND ITEM = 'Algemas Obra-Prima';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Meio litro de óleo queima por 6 horas numa lanterna. O frasco pode ser arremessado como arma de área, com as regras do fogo alquímico, mas preparar o pavio leva uma ação de rodada completa e o frasco só acende em 50% das vezes. Derramado num chão liso, cobre um quadrado de 1,5 m; aceso, queima por 2 rodadas e causa 1d3 de dano de fogo a cada criatura na área.'
 WHERE ID = 176 AND ITEM = 'Óleo (frasco de 0,5 l)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Esta viga de madeira com ponta de ferro concede +2 de bônus de circunstância nos testes de Força para arrombar portas, e permite que uma segunda pessoa ajude sem rolar, aumentando o bônus em 2.'
 WHERE ID = 185 AND ITEM = 'Aríete Portátil';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Esta corda tem 2 pontos de vida e pode ser rompida com um teste de Força (CD 23).'
 WHERE ID = 187 AND ITEM = 'Corda de Cânhamo (15 m)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Esta corda tem 4 pontos de vida e pode ser rompida com um teste de Força (CD 24). É tão flexível que concede +2 de bônus de circunstância nos testes de Usar Cordas.'
 WHERE ID = 188 AND ITEM = 'Corda de Seda (15 m)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Objetos vistos pela luneta parecem ter o dobro do tamanho.'
 WHERE ID = 197 AND ITEM = 'Luneta';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A tocha queima por 1 hora, ilumina bem um raio de 6 m e dá penumbra até 12 m. Em combate, conta como arma improvisada de uma mão com o dano de uma manopla do seu tamanho, mais 1 ponto de dano de fogo.'
 WHERE ID = 199 AND ITEM = 'Tocha';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O frasco comporta 30 ml de líquido. O recipiente com rolha tem no máximo 2,5 cm de largura e 7,5 cm de altura.'
 WHERE ID = 200 AND ITEM = 'Frasco de Tinta ou Poção';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O frasco de ácido pode ser arremessado como arma de área: ataque de toque à distância com incremento de 3 m. Um acerto direto causa 1d6 de dano de ácido, e cada criatura a até 1,5 m do ponto atingido sofre 1 ponto de dano de ácido.'
 WHERE ID = 203 AND ITEM = 'Ácido (frasco)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O frasco de fogo alquímico pode ser arremessado como arma de área: ataque de toque à distância com incremento de 3 m. Um acerto direto causa 1d6 de dano de fogo, e cada criatura a até 1,5 m do ponto atingido sofre 1 ponto de dano de fogo. Na rodada seguinte a um acerto direto, o alvo sofre mais 1d6 de dano, a menos que use uma ação de rodada completa para apagar as chamas com um teste de Reflexos (CD 15; +2 se rolar no chão). Pular num lago ou apagar o fogo com magia o extingue automaticamente.'
 WHERE ID = 204 AND ITEM = 'Fogo Alquímico (frasco)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Quem bebe o antídoto recebe +5 de bônus alquímico nos testes de Fortitude contra venenos por 1 hora.'
 WHERE ID = 205 AND ITEM = 'Antídoto (frasco)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Uma tocha comum com a magia Chama Contínua. Ilumina bem um raio de 6 m e dá penumbra até 12 m.'
 WHERE ID = 206 AND ITEM = 'Tocha Eterna';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A água benta fere mortos-vivos e extra-planares malignos quase como ácido. O frasco pode ser arremessado como arma de área: ataque de toque à distância com incremento de 3 m. Contra uma criatura incorpórea, é preciso abrir o frasco e derramar a água sobre ela, o que exige estar adjacente (ataque de toque à distância que não provoca ataques de oportunidade). Um acerto direto causa 2d4 de dano a um morto-vivo ou extra-planar maligno, e cada criatura assim a até 1,5 m sofre 1 ponto de dano. Templos de divindades boas vendem água benta a preço de custo.'
 WHERE ID = 207 AND ITEM = 'Água Benta (frasco)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este bastão de madeira tratado com alquimia solta fumaça espessa e opaca ao ser aceso, enchendo um cubo de 3 m (como a magia Névoa, mas um vento moderado a dispersa em 1 rodada). O bastão se consome em 1 rodada.'
 WHERE ID = 208 AND ITEM = 'Bastão de Fumaça';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este bastão de ferro de 30 cm com ponta de ouro brilha forte ao ser golpeado: ilumina bem um raio de 9 m e dá penumbra até 18 m por 6 horas, depois a ponta se gasta.'
 WHERE ID = 209 AND ITEM = 'Bastão Solar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ao ser arremessada contra uma criatura (ataque de toque à distância com incremento de 3 m), a bolsa se rompe e a cola enreda o alvo, endurecendo ao ar. A criatura enredada sofre -2 nas jogadas de ataque e -4 na Destreza e precisa passar num teste de Reflexos (CD 15) ou fica grudada no chão; mesmo passando, só se move com metade do deslocamento. Criaturas Enormes ou maiores não são afetadas; voadoras que falham não conseguem voar e caem. Não funciona debaixo da água. Para se soltar: teste de Força (CD 17) ou 15 pontos de dano cortante na cola. Um conjurador grudado precisa de um teste de Concentração (CD 15) para conjurar. A cola se desfaz após 2d4 rodadas; Solvente Universal a dissolve na hora.'
 WHERE ID = 210 AND ITEM = 'Bolsa de Cola';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Você pode arremessar esta pedra como ataque à distância com incremento de 6 m. Ao atingir uma superfície dura (ou ser golpeada), produz um estrondo ensurdecedor, um ataque sônico: cada criatura numa dispersão de 3 m de raio precisa passar num teste de Fortitude (CD 15) ou fica surda por 1 hora. Uma criatura surda sofre -4 em Iniciativa e tem 20% de chance de perder as magias com componente verbal. Basta mirar um quadrado de 1,5 m (CA 5).'
 WHERE ID = 211 AND ITEM = 'Pedra do Trovão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A substância alquímica na ponta deste palito pega fogo ao ser riscada numa superfície áspera. Acender fogo com ele é muito mais rápido que com pederneira e isqueiro (ou lupa): acender uma tocha é uma ação padrão (e não de rodada completa), e qualquer outro fogo leva pelo menos uma ação padrão.'
 WHERE ID = 212 AND ITEM = 'Palito de Fogo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O laboratório de alquimia sempre tem a ferramenta ideal para fazer itens alquímicos e concede +2 de bônus de circunstância nos testes de Ofícios (alquimia). Não altera os custos da perícia. Sem ele, quem tem Ofícios (alquimia) tem ferramentas suficientes para usar a perícia, mas não para receber o bônus.'
 WHERE ID = 213 AND ITEM = 'Laboratório de Alquimia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Estas ferramentas incluem o necessário para qualquer ofício. Sem elas, você precisa improvisar (-2 de penalidade nos testes de Ofícios), se conseguir fazer o trabalho.'
 WHERE ID = 214 AND ITEM = 'Ferramentas de Artesão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Servem para o mesmo que as ferramentas de artesão, mas são as ideais para o trabalho: concedem +2 de bônus de circunstância nos testes de Ofícios feitos com elas.'
 WHERE ID = 215 AND ITEM = 'Ferramentas de Artesão Obra-Prima';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A ferramenta ideal para escalar: concede +2 de bônus de circunstância nos testes de Escalar.'
 WHERE ID = 216 AND ITEM = 'Kit de Escalada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A ferramenta ideal para disfarces: concede +2 de bônus de circunstância nos testes de Disfarce. O kit se esgota após dez usos.'
 WHERE ID = 217 AND ITEM = 'Kit de Disfarce';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A ferramenta ideal para curar: concede +2 de bônus de circunstância nos testes de Cura. O kit se esgota após dez usos.'
 WHERE ID = 218 AND ITEM = 'Kit de Primeiros Socorros';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O símbolo sagrado concentra energia positiva. O clérigo ou o paladino o usa como foco das magias e para expulsar mortos-vivos. Cada religião tem o seu. Símbolos profanos: iguais aos sagrados, mas concentram energia negativa e são usados por clérigos maus (ou neutros que queiram conjurar magias malignas ou comandar mortos-vivos).'
 WHERE ID = 220 AND ITEM = 'Símbolo Sagrado de Madeira';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O símbolo sagrado concentra energia positiva. O clérigo ou o paladino o usa como foco das magias e para expulsar mortos-vivos. Cada religião tem o seu. Símbolos profanos: iguais aos sagrados, mas concentram energia negativa e são usados por clérigos maus (ou neutros que queiram conjurar magias malignas ou comandar mortos-vivos).'
 WHERE ID = 221 AND ITEM = 'Símbolo Sagrado de Prata';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Esta lente simples permite examinar de perto objetos pequenos e também serve para acender fogo no lugar de pederneira e isqueiro (exige luz forte como a do sol, isca e pelo menos uma ação de rodada completa). Concede +2 de bônus de circunstância nos testes de Avaliação de itens pequenos ou muito detalhados.'
 WHERE ID = 223 AND ITEM = 'Lupa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Um instrumento obra-prima concede +2 de bônus de circunstância nos testes de Atuação feitos com ele.'
 WHERE ID = 224 AND ITEM = 'Instrumento Musical Comum';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Um instrumento obra-prima concede +2 de bônus de circunstância nos testes de Atuação feitos com ele.'
 WHERE ID = 225 AND ITEM = 'Instrumento Musical Obra-Prima';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A balança concede +2 de bônus de circunstância nos testes de Avaliação de itens avaliados pelo peso, como tudo o que é feito de metais preciosos.'
 WHERE ID = 226 AND ITEM = 'Balança de Mercador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Um conjurador com bolsa de componentes tem todos os componentes materiais e focos necessários, exceto os que têm custo, os focos divinos e os que não cabem numa bolsa.'
 WHERE ID = 227 AND ITEM = 'Bolsa de Componentes';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O grimório tem 100 páginas de pergaminho, e cada magia ocupa uma página por nível (uma página para as de nível 0).'
 WHERE ID = 228 AND ITEM = 'Grimório (em branco)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este kit tem as ferramentas para usar Operar Mecanismo e Abrir Fechaduras. Sem elas, você improvisa e sofre -2 de penalidade de circunstância nesses testes.'
 WHERE ID = 229 AND ITEM = 'Ferramentas de Ladrão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este kit traz ferramentas extras e de melhor qualidade, que concedem +2 de bônus de circunstância nos testes de Operar Mecanismo e Abrir Fechaduras.'
 WHERE ID = 230 AND ITEM = 'Ferramentas de Ladrão Obra-Prima';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este item bem-feito é a ferramenta ideal para o trabalho: concede +2 de bônus de circunstância no teste de perícia relacionado. Bônus de vários itens obra-prima no mesmo teste não se acumulam.'
 WHERE ID = 231 AND ITEM = 'Ferramenta Obra-Prima';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este aparelho grande e pesado marca a hora com precisão de meia hora por dia desde o último ajuste. Precisa de água e deve ficar parado, pois mede o tempo pelo gotejar regulado.'
 WHERE ID = 232 AND ITEM = 'Relógio de Água';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este traje tem uma camisa com botões, saia ou calças com cordão, sapatos e talvez um gorro ou chapéu, e pode ter um cinto ou avental para levar ferramentas.'
 WHERE ID = 234 AND ITEM = 'Traje de Artesão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Estas vestes eclesiásticas servem para as funções sacerdotais, não para aventuras.'
 WHERE ID = 235 AND ITEM = 'Vestimentas de Clérigo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este traje tem casaco de lã, camisa de linho, gorro de lã, capa pesada, calças ou saia grossas e botas. Concede +5 de bônus de circunstância nos testes de Fortitude contra o frio.'
 WHERE ID = 236 AND ITEM = 'Traje de Clima Frio';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Roupas finas e feitas sob medida, na moda atual das cortes. Quem tenta influenciar nobres ou cortesãos com roupas comuns tem dificuldade (-2 de penalidade nos testes de perícias baseadas em Carisma para influenciá-los). Sem joias (mais 50 PO), você parece um plebeu fora do lugar.'
 WHERE ID = 237 AND ITEM = 'Traje de Cortesão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Roupas chamativas, até espalhafatosas, para entreter. Parecem extravagantes, mas permitem dar cambalhotas, dançar, andar na corda bamba ou correr (se o público ficar hostil).'
 WHERE ID = 238 AND ITEM = 'Traje de Artista';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Um conjunto completo para quem nunca sabe o que vai encontrar: botas resistentes, calças ou saia de couro, cinto, camisa (talvez com colete ou jaqueta), luvas e capa. Tem muitos bolsos (principalmente a capa) e os acessórios necessários, como cachecol ou chapéu de aba larga.'
 WHERE ID = 239 AND ITEM = 'Traje de Explorador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Traje simples com sandálias, calças e camisa folgadas, tudo preso com faixas. Dá o máximo de mobilidade e é de tecido de qualidade; esconde armas pequenas nas dobras, e as faixas servem de cordas curtas.'
 WHERE ID = 240 AND ITEM = 'Traje de Monge';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Estas roupas são feitas para serem caras e mostrar isso, com metais preciosos e gemas. Para se misturar à nobreza, também são precisos um anel de sinete e joias (de pelo menos 100 PO).'
 WHERE ID = 241 AND ITEM = 'Traje de Nobre';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este traje tem uma camisa folgada e calças largas, ou uma camisa folgada e saia ou vestido. Os pés são enrolados em panos.'
 WHERE ID = 242 AND ITEM = 'Traje de Camponês';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Só as roupas, sem cetro, coroa, anel e outros adereços. São ostensivas, com gemas, ouro, seda e peles em abundância.'
 WHERE ID = 243 AND ITEM = 'Traje Real';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Ideal para um erudito, este traje inclui um manto, um cinto, um gorro, sapatos macios e talvez uma capa.'
 WHERE ID = 244 AND ITEM = 'Traje de Erudito';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este traje tem botas, saia ou calças de lã, um cinto resistente, uma camisa (talvez com colete ou jaqueta) e uma capa ampla com capuz.'
 WHERE ID = 245 AND ITEM = 'Traje de Viajante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A barda é uma armadura que cobre cabeça, pescoço, peito, corpo e talvez as pernas de um cavalo ou outra montaria. Pode ser de qualquer tipo de armadura; as médias e pesadas protegem mais, mas reduzem o deslocamento, e montarias voadoras não voam com elas. Para um cavalo (criatura Grande não humanoide) custa quatro vezes mais e pesa o dobro da armadura de um humano; para um pônei ou outra montaria Média, custa o dobro e pesa o mesmo. Vestir e tirar a barda leva cinco vezes o tempo normal, e o animal com barda só leva o cavaleiro e alforjes.'
 WHERE ID = 255 AND ITEM = 'Barda (criatura Média)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A barda é uma armadura que cobre cabeça, pescoço, peito, corpo e talvez as pernas de um cavalo ou outra montaria. Pode ser de qualquer tipo de armadura; as médias e pesadas protegem mais, mas reduzem o deslocamento, e montarias voadoras não voam com elas. Para um cavalo (criatura Grande não humanoide) custa quatro vezes mais e pesa o dobro da armadura de um humano; para um pônei ou outra montaria Média, custa o dobro e pesa o mesmo. Vestir e tirar a barda leva cinco vezes o tempo normal, e o animal com barda só leva o cavaleiro e alforjes.'
 WHERE ID = 256 AND ITEM = 'Barda (criatura Grande)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este cão Médio é treinado para levar um cavaleiro humanoide Pequeno. É corajoso em combate como um cavalo de guerra. Você não sofre dano ao cair de um cão de montaria.'
 WHERE ID = 259 AND ITEM = 'Cão de Montaria';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Asnos e mulas são impassíveis diante do perigo, resistentes, firmes e capazes de levar cargas pesadas por grandes distâncias. Ao contrário dos cavalos, aceitam (sem vontade) entrar em masmorras e lugares ameaçadores.'
 WHERE ID = 260 AND ITEM = 'Asno ou Mula';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Cavalos, asnos, mulas e pôneis podem pastar, mas é muito melhor alimentá-los. Um cão de montaria precisa comer pelo menos um pouco de carne.'
 WHERE ID = 261 AND ITEM = 'Ração Animal (por dia)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Um cavalo (que não seja pônei) serve de montaria para humano, anão, elfo, meio-elfo ou meio-orc; o pônei serve para gnomo ou halfling. Cavalos e pôneis de guerra entram em combate facilmente; os outros são difíceis de controlar em combate.'
 WHERE ID = 262 AND ITEM = 'Cavalo Pesado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Um cavalo (que não seja pônei) serve de montaria para humano, anão, elfo, meio-elfo ou meio-orc; o pônei serve para gnomo ou halfling. Cavalos e pôneis de guerra entram em combate facilmente; os outros são difíceis de controlar em combate.'
 WHERE ID = 263 AND ITEM = 'Cavalo Leve';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Um cavalo (que não seja pônei) serve de montaria para humano, anão, elfo, meio-elfo ou meio-orc; o pônei serve para gnomo ou halfling. Cavalos e pôneis de guerra entram em combate facilmente; os outros são difíceis de controlar em combate.'
 WHERE ID = 264 AND ITEM = 'Pônei';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Um cavalo (que não seja pônei) serve de montaria para humano, anão, elfo, meio-elfo ou meio-orc; o pônei serve para gnomo ou halfling. Cavalos e pôneis de guerra entram em combate facilmente; os outros são difíceis de controlar em combate.'
 WHERE ID = 265 AND ITEM = 'Cavalo de Guerra Pesado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Um cavalo (que não seja pônei) serve de montaria para humano, anão, elfo, meio-elfo ou meio-orc; o pônei serve para gnomo ou halfling. Cavalos e pôneis de guerra entram em combate facilmente; os outros são difíceis de controlar em combate.'
 WHERE ID = 266 AND ITEM = 'Cavalo de Guerra Leve';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Um cavalo (que não seja pônei) serve de montaria para humano, anão, elfo, meio-elfo ou meio-orc; o pônei serve para gnomo ou halfling. Cavalos e pôneis de guerra entram em combate facilmente; os outros são difíceis de controlar em combate.'
 WHERE ID = 267 AND ITEM = 'Pônei de Guerra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A sela militar firma o cavaleiro: +2 de bônus de circunstância nos testes de Cavalgar para se manter na sela. Inconsciente numa sela militar, você tem 75% de chance de continuar montado (50% numa sela de montaria).'
 WHERE ID = 268 AND ITEM = 'Sela Militar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A sela de carga leva equipamento e suprimentos, mas não um cavaleiro. Comporta tanto quanto a montaria puder carregar.'
 WHERE ID = 269 AND ITEM = 'Sela de Carga';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'A sela de montaria comum sustenta um cavaleiro.'
 WHERE ID = 270 AND ITEM = 'Sela de Montaria';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Igual a uma sela comum do mesmo tipo, mas feita para uma montaria incomum. A sela militar firma o cavaleiro: +2 de bônus de circunstância nos testes de Cavalgar para se manter na sela; inconsciente, você tem 75% de chance de continuar montado (50% numa sela de montaria).'
 WHERE ID = 271 AND ITEM = 'Sela Exótica Militar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Igual a uma sela comum do mesmo tipo, mas feita para uma montaria incomum. A sela de carga leva equipamento e suprimentos, mas não um cavaleiro.'
 WHERE ID = 272 AND ITEM = 'Sela Exótica de Carga';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Igual a uma sela comum do mesmo tipo, mas feita para uma montaria incomum. A sela de montaria comum sustenta um cavaleiro.'
 WHERE ID = 273 AND ITEM = 'Sela Exótica de Montaria';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este veículo de quatro rodas leva até quatro pessoas numa cabine fechada, mais dois condutores, normalmente puxado por dois cavalos. Vem com os arreios.'
 WHERE ID = 276 AND ITEM = 'Carruagem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este veículo de duas rodas pode ser puxado por um único cavalo (ou outro animal de carga). Vem com arreios.'
 WHERE ID = 277 AND ITEM = 'Carroça';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este navio de três mastros tem setenta remos de cada lado e tripulação de 200. Tem 39 m de comprimento e 6 m de largura e leva 150 toneladas de carga ou 250 soldados. Por mais 8.000 PO, recebe aríete e castelos com plataformas de tiro. Não faz viagens oceânicas e fica perto da costa. Move-se a cerca de 6 km por hora.'
 WHERE ID = 278 AND ITEM = 'Galé';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este navio de 15 a 22,5 m, com 4,5 a 6 m de largura, tem alguns remos e um mastro com vela quadrada. Tripulação de oito a quinze; leva 40 a 50 toneladas ou 100 soldados. Faz viagens oceânicas e desce rios (fundo chato), a cerca de 1,5 km por hora.'
 WHERE ID = 279 AND ITEM = 'Barcaça';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este navio de 22,5 m com quarenta remos precisa de 50 tripulantes. Tem um mastro com vela quadrada e leva 50 toneladas de carga ou 120 soldados. Faz viagens oceânicas a cerca de 4,5 km por hora.'
 WHERE ID = 280 AND ITEM = 'Drácar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este bote de 2,4 a 3,6 m leva duas ou três pessoas Médias. Move-se a cerca de 2 km por hora.'
 WHERE ID = 281 AND ITEM = 'Bote a Remo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este navio oceânico tem de 22,5 a 27 m de comprimento, 6 m de largura e tripulação de 20. Leva 150 toneladas de carga, tem velas quadradas em dois mastros e se move a cerca de 3 km por hora.'
 WHERE ID = 283 AND ITEM = 'Veleiro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Uma carroça sobre esquis para andar na neve e no gelo, normalmente puxada por dois cavalos (ou outros animais de carga). Vem com os arreios.'
 WHERE ID = 285 AND ITEM = 'Trenó';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Um veículo aberto de quatro rodas para cargas pesadas, normalmente puxado por dois cavalos (ou outros animais de carga). Vem com os arreios.'
 WHERE ID = 286 AND ITEM = 'Carroção';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este navio de 30 m tem um só mastro e também pode ser movido a remo, com 60 a 80 remadores. Leva 160 soldados, mas não por longas distâncias, por falta de espaço para suprimentos. Não faz viagens oceânicas, fica perto da costa e não transporta carga. Move-se a cerca de 3,75 km por hora.'
 WHERE ID = 287 AND ITEM = 'Navio de Guerra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Preço de uma viagem de diligência entre cidades. Dentro de uma cidade, 1 peça de cobre costuma levar a qualquer lugar.'
 WHERE ID = 288 AND ITEM = 'Coche de Aluguel';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Diária típica de mercenários, pedreiros, artesãos, escribas, carroceiros e outros contratados com treino. É um mínimo; muitos exigem pagamento bem maior.'
 WHERE ID = 289 AND ITEM = 'Serviçal Treinado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O valor indicado é a diária típica de trabalhadores braçais, carregadores, cozinheiros, criados e outros serviçais.'
 WHERE ID = 290 AND ITEM = 'Serviçal Não Treinado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Inclui mensageiros a cavalo e a pé. Quem já vai para o lugar pode cobrar só metade do valor indicado.'
 WHERE ID = 291 AND ITEM = 'Mensageiro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Às vezes se cobra pedágio para usar uma estrada movimentada, bem cuidada e vigiada, ou para entrar (ou sair) de uma grande cidade murada.'
 WHERE ID = 292 AND ITEM = 'Pedágio de Estrada ou Portão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Poucos navios são de passageiros, mas muitos levam alguns junto com a carga. Dobre o preço para criaturas maiores que Médias ou difíceis de embarcar.'
 WHERE ID = 293 AND ITEM = 'Passagem de Navio';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Quanto custa para um conjurador lançar uma magia para você, na conveniência dele (em geral ao menos 24 horas depois, para prepará-la); levá-lo a outro lugar exige negociação, e a resposta padrão é não. O preço supõe magia sem componente material ou foco com custo e sem custo de XP: some o custo do componente material, 1/10 do custo do foco (exceto foco divino) e 5 PO por XP perdido. Magias perigosas exigem garantias, e magias de transporte costumam custar duas conjurações. Nem toda localidade tem conjurador do nível necessário: em geral, uma cidadezinha para magias de 1º nível, uma cidade grande para as de 2º, uma pequena metrópole para as de 3º ou 4º, uma metrópole para as de 5º e 6º, e uma grande metrópole para as de 7º e 8º; nem ela garante magias de 9º nível.'
 WHERE ID = 294 AND ITEM = 'Conjuração de Magia de Nível 0';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Quanto custa para um conjurador lançar uma magia para você, na conveniência dele (em geral ao menos 24 horas depois, para prepará-la); levá-lo a outro lugar exige negociação, e a resposta padrão é não. O preço supõe magia sem componente material ou foco com custo e sem custo de XP: some o custo do componente material, 1/10 do custo do foco (exceto foco divino) e 5 PO por XP perdido. Magias perigosas exigem garantias, e magias de transporte costumam custar duas conjurações. Nem toda localidade tem conjurador do nível necessário: em geral, uma cidadezinha para magias de 1º nível, uma cidade grande para as de 2º, uma pequena metrópole para as de 3º ou 4º, uma metrópole para as de 5º e 6º, e uma grande metrópole para as de 7º e 8º; nem ela garante magias de 9º nível.'
 WHERE ID = 295 AND ITEM = 'Conjuração de Magia de 1º Nível';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Quanto custa para um conjurador lançar uma magia para você, na conveniência dele (em geral ao menos 24 horas depois, para prepará-la); levá-lo a outro lugar exige negociação, e a resposta padrão é não. O preço supõe magia sem componente material ou foco com custo e sem custo de XP: some o custo do componente material, 1/10 do custo do foco (exceto foco divino) e 5 PO por XP perdido. Magias perigosas exigem garantias, e magias de transporte costumam custar duas conjurações. Nem toda localidade tem conjurador do nível necessário: em geral, uma cidadezinha para magias de 1º nível, uma cidade grande para as de 2º, uma pequena metrópole para as de 3º ou 4º, uma metrópole para as de 5º e 6º, e uma grande metrópole para as de 7º e 8º; nem ela garante magias de 9º nível.'
 WHERE ID = 296 AND ITEM = 'Conjuração de Magia de 2º Nível';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Quanto custa para um conjurador lançar uma magia para você, na conveniência dele (em geral ao menos 24 horas depois, para prepará-la); levá-lo a outro lugar exige negociação, e a resposta padrão é não. O preço supõe magia sem componente material ou foco com custo e sem custo de XP: some o custo do componente material, 1/10 do custo do foco (exceto foco divino) e 5 PO por XP perdido. Magias perigosas exigem garantias, e magias de transporte costumam custar duas conjurações. Nem toda localidade tem conjurador do nível necessário: em geral, uma cidadezinha para magias de 1º nível, uma cidade grande para as de 2º, uma pequena metrópole para as de 3º ou 4º, uma metrópole para as de 5º e 6º, e uma grande metrópole para as de 7º e 8º; nem ela garante magias de 9º nível.'
 WHERE ID = 297 AND ITEM = 'Conjuração de Magia de 3º Nível';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Quanto custa para um conjurador lançar uma magia para você, na conveniência dele (em geral ao menos 24 horas depois, para prepará-la); levá-lo a outro lugar exige negociação, e a resposta padrão é não. O preço supõe magia sem componente material ou foco com custo e sem custo de XP: some o custo do componente material, 1/10 do custo do foco (exceto foco divino) e 5 PO por XP perdido. Magias perigosas exigem garantias, e magias de transporte costumam custar duas conjurações. Nem toda localidade tem conjurador do nível necessário: em geral, uma cidadezinha para magias de 1º nível, uma cidade grande para as de 2º, uma pequena metrópole para as de 3º ou 4º, uma metrópole para as de 5º e 6º, e uma grande metrópole para as de 7º e 8º; nem ela garante magias de 9º nível.'
 WHERE ID = 298 AND ITEM = 'Conjuração de Magia de 4º Nível';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Quanto custa para um conjurador lançar uma magia para você, na conveniência dele (em geral ao menos 24 horas depois, para prepará-la); levá-lo a outro lugar exige negociação, e a resposta padrão é não. O preço supõe magia sem componente material ou foco com custo e sem custo de XP: some o custo do componente material, 1/10 do custo do foco (exceto foco divino) e 5 PO por XP perdido. Magias perigosas exigem garantias, e magias de transporte costumam custar duas conjurações. Nem toda localidade tem conjurador do nível necessário: em geral, uma cidadezinha para magias de 1º nível, uma cidade grande para as de 2º, uma pequena metrópole para as de 3º ou 4º, uma metrópole para as de 5º e 6º, e uma grande metrópole para as de 7º e 8º; nem ela garante magias de 9º nível.'
 WHERE ID = 299 AND ITEM = 'Conjuração de Magia de 5º Nível';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Quanto custa para um conjurador lançar uma magia para você, na conveniência dele (em geral ao menos 24 horas depois, para prepará-la); levá-lo a outro lugar exige negociação, e a resposta padrão é não. O preço supõe magia sem componente material ou foco com custo e sem custo de XP: some o custo do componente material, 1/10 do custo do foco (exceto foco divino) e 5 PO por XP perdido. Magias perigosas exigem garantias, e magias de transporte costumam custar duas conjurações. Nem toda localidade tem conjurador do nível necessário: em geral, uma cidadezinha para magias de 1º nível, uma cidade grande para as de 2º, uma pequena metrópole para as de 3º ou 4º, uma metrópole para as de 5º e 6º, e uma grande metrópole para as de 7º e 8º; nem ela garante magias de 9º nível.'
 WHERE ID = 300 AND ITEM = 'Conjuração de Magia de 6º Nível';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Quanto custa para um conjurador lançar uma magia para você, na conveniência dele (em geral ao menos 24 horas depois, para prepará-la); levá-lo a outro lugar exige negociação, e a resposta padrão é não. O preço supõe magia sem componente material ou foco com custo e sem custo de XP: some o custo do componente material, 1/10 do custo do foco (exceto foco divino) e 5 PO por XP perdido. Magias perigosas exigem garantias, e magias de transporte costumam custar duas conjurações. Nem toda localidade tem conjurador do nível necessário: em geral, uma cidadezinha para magias de 1º nível, uma cidade grande para as de 2º, uma pequena metrópole para as de 3º ou 4º, uma metrópole para as de 5º e 6º, e uma grande metrópole para as de 7º e 8º; nem ela garante magias de 9º nível.'
 WHERE ID = 301 AND ITEM = 'Conjuração de Magia de 7º Nível';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Quanto custa para um conjurador lançar uma magia para você, na conveniência dele (em geral ao menos 24 horas depois, para prepará-la); levá-lo a outro lugar exige negociação, e a resposta padrão é não. O preço supõe magia sem componente material ou foco com custo e sem custo de XP: some o custo do componente material, 1/10 do custo do foco (exceto foco divino) e 5 PO por XP perdido. Magias perigosas exigem garantias, e magias de transporte costumam custar duas conjurações. Nem toda localidade tem conjurador do nível necessário: em geral, uma cidadezinha para magias de 1º nível, uma cidade grande para as de 2º, uma pequena metrópole para as de 3º ou 4º, uma metrópole para as de 5º e 6º, e uma grande metrópole para as de 7º e 8º; nem ela garante magias de 9º nível.'
 WHERE ID = 302 AND ITEM = 'Conjuração de Magia de 8º Nível';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Quanto custa para um conjurador lançar uma magia para você, na conveniência dele (em geral ao menos 24 horas depois, para prepará-la); levá-lo a outro lugar exige negociação, e a resposta padrão é não. O preço supõe magia sem componente material ou foco com custo e sem custo de XP: some o custo do componente material, 1/10 do custo do foco (exceto foco divino) e 5 PO por XP perdido. Magias perigosas exigem garantias, e magias de transporte costumam custar duas conjurações. Nem toda localidade tem conjurador do nível necessário: em geral, uma cidadezinha para magias de 1º nível, uma cidade grande para as de 2º, uma pequena metrópole para as de 3º ou 4º, uma metrópole para as de 5º e 6º, e uma grande metrópole para as de 7º e 8º; nem ela garante magias de 9º nível.'
 WHERE ID = 303 AND ITEM = 'Conjuração de Magia de 9º Nível';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este pequeno escudo de metal fica preso ao antebraço. Com ele, você usa arco ou besta sem penalidade, e pode usar o braço do escudo para empunhar uma arma, com -1 nas jogadas de ataque (somada às penalidades de lutar com a mão inábil e com duas armas). Se usar uma arma na mão inábil, perde o bônus do broquel na CA até o fim da rodada. Não é possível golpear com o broquel.'
 WHERE ID = 317 AND ITEM = 'Broquel';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O oponente não pode usar a ação de desarmar para tirar de você as manoplas com cravos. O custo e o peso são de uma manopla. Um ataque com manopla com cravos conta como ataque armado.'
 WHERE ID = 648 AND ITEM = 'Manopla com Cravos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O arco exige pelo menos as duas mãos, qualquer que seja o tamanho. O arco curto composto pode ser usado montado. Todo arco composto tem uma força nominal (o modificador de Força mínimo para usá-lo com proficiência); se o seu bônus de Força for menor, você sofre -2 nos ataques com ele. O arco curto composto padrão exige modificador +0 ou maior. Um arco de força nominal maior permite somar o bônus de Força ao dano, até o máximo do arco; cada ponto custa 75 PO a mais. Para proficiência e talentos, conta como arco curto.'
 WHERE ID = 764 AND ITEM = 'Arco Curto Composto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O arco exige pelo menos as duas mãos, qualquer que seja o tamanho. O arco longo composto pode ser usado montado. Todo arco composto tem uma força nominal (o modificador de Força mínimo para usá-lo com proficiência); se o seu bônus de Força for menor, você sofre -2 nos ataques com ele. O arco longo composto padrão exige modificador +0 ou maior. Um arco de força nominal maior permite somar o bônus de Força ao dano, até o máximo do arco; cada ponto custa 100 PO a mais. Para proficiência e talentos, conta como arco longo.'
 WHERE ID = 766 AND ITEM = 'Arco Longo Composto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O machado de guerra anão é grande demais para uma mão sem treinamento especial, por isso é uma arma exótica. Um personagem Médio pode usá-lo com as duas mãos como arma comum; um anão o trata como arma comum mesmo com uma mão.'
 WHERE ID = 783 AND ITEM = 'Machado de Guerra Anão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O martelo gnomo com gancho é uma arma dupla. Você pode lutar com ele como se lutasse com duas armas, sofrendo as penalidades normais, como se usasse uma arma de uma mão e uma leve. A cabeça de martelo causa 1d6 de dano de concussão (decisivo ×3) e o gancho 1d4 de dano perfurante (decisivo ×4); qualquer uma pode ser a arma principal. Empunhado com uma só mão, só uma das pontas pode ser usada em cada rodada. Serve para derrubar; se você for derrubado na sua tentativa, pode largá-lo. Gnomos o tratam como arma comum.'
 WHERE ID = 788 AND ITEM = 'Martelo Gnomo com Gancho';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'O urgrosh anão é uma arma dupla. Você pode lutar com ele como se lutasse com duas armas, sofrendo as penalidades normais, como se usasse uma arma de uma mão e uma leve. A cabeça de machado causa 1d8 de dano cortante e a ponta de lança 1d6 de dano perfurante; qualquer uma pode ser a arma principal. Empunhado com uma só mão, só uma das pontas pode ser usada em cada rodada. Preparado contra uma investida, causa dano dobrado ao acertar quem faz a investida (com a ponta de lança). Anões o tratam como arma comum.'
 WHERE ID = 795 AND ITEM = 'Urgrosh Anão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Este enorme escudo de madeira é quase da sua altura. Normalmente concede o bônus de escudo indicado na CA, mas você pode usá-lo como cobertura total, abrindo mão dos seus ataques. Não dá cobertura contra magias com alvo: o conjurador pode mirar o próprio escudo. Não é possível golpear com ele nem usar a mão do escudo para outra coisa; em combate, você sofre -2 nas jogadas de ataque pelo estorvo.'
 WHERE ID = 2060 AND ITEM = 'Escudo de Corpo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Esta manopla blindada tem correntes e travas que prendem uma arma à mão para que não caia com facilidade: +10 de bônus para evitar ser desarmado. Prender ou soltar a arma é uma ação de rodada completa que provoca ataques de oportunidade. O preço é de uma manopla. O peso só conta com peitoral, armadura leve ou sem armadura; senão, ela substitui a manopla da armadura. Travada, a mão não pode conjurar magias nem usar perícias (magias gestuais ainda são possíveis com a outra mão livre). Como uma manopla comum, permite causar dano letal com ataques desarmados.'
 WHERE ID = 2484 AND ITEM = 'Manopla de Travas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Refeições pobres: pão, nabo assado, cebola e água. Comuns: pão, ensopado de frango, cenoura e cerveja ou vinho aguados. Boas: pão e doces, carne de vaca, ervilhas e cerveja ou vinho.'
 WHERE ID = 2946 AND ITEM = 'Refeição Boa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Refeições pobres: pão, nabo assado, cebola e água. Comuns: pão, ensopado de frango, cenoura e cerveja ou vinho aguados. Boas: pão e doces, carne de vaca, ervilhas e cerveja ou vinho.'
 WHERE ID = 2947 AND ITEM = 'Refeição Padrão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE item SET DESCRICAO = 'Refeições pobres: pão, nabo assado, cebola e água. Comuns: pão, ensopado de frango, cenoura e cerveja ou vinho aguados. Boas: pão e doces, carne de vaca, ervilhas e cerveja ou vinho.'
 WHERE ID = 2948 AND ITEM = 'Refeição Pobre';
INSERT INTO textos_guarda VALUES (changes());

DROP TABLE textos_guarda;
