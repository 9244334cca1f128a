-- Spell summaries and descriptions in Portuguese, keyed by id and name (the guard fails the build
-- on a moved row). The spell page sets "Componente Material:", "Foco:" and the like in bold.

CREATE TEMP TABLE textos_guarda (linhas INTEGER CHECK (linhas = 1));

UPDATE magias SET RESUMO = 'O alvo recebe +4 de Força por 1 min./nível.', DESCRICAO = 'O alvo fica mais forte. A magia concede +4 de bônus de melhoria na Força, com os benefícios habituais nas jogadas de ataque corpo a corpo, nas jogadas de dano corpo a corpo e nos outros usos do modificador de Força.' || char(10) || 'Componente Material: Alguns pelos, ou uma pitada de esterco, de um touro (somente conjuradores arcanos).'
 WHERE ID = 144 AND MAGIA = 'Força do Touro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = 'Cura 1d8 de dano +1/nível (máximo +5).', DESCRICAO = 'Ao tocar uma criatura viva com a mão, você canaliza energia positiva que cura 1d8 pontos de dano +1 ponto por nível de conjurador (máximo +5).' || char(10) || 'Como os mortos-vivos são movidos por energia negativa, esta magia causa dano a eles em vez de curar seus ferimentos. Um morto-vivo pode usar sua resistência à magia e pode fazer um teste de resistência de Vontade para sofrer metade do dano.'
 WHERE ID = 200 AND MAGIA = 'Curar Ferimentos Leves';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = '1d6 de dano por nível, raio de 6 m.', DESCRICAO = 'Uma bola de fogo é uma explosão de chamas que detona com um rugido baixo e causa 1d6 pontos de dano de fogo por nível de conjurador (máximo 10d6) a todas as criaturas na área. Objetos desacompanhados também sofrem esse dano. A explosão quase não causa pressão.' || char(10) || 'Você aponta o dedo e determina o alcance (distância e altura) em que a bola de fogo vai explodir. Uma pequena conta brilhante, do tamanho de uma ervilha, parte do seu dedo e, a menos que atinja um corpo material ou uma barreira sólida antes de chegar ao alcance escolhido, desabrocha na bola de fogo nesse ponto. (Um impacto antecipado resulta numa detonação antecipada.) Se você tentar fazer a conta passar por uma abertura estreita, como uma seteira, precisa acertar a abertura com um ataque de toque à distância; caso contrário, a conta atinge a barreira e detona antes da hora.' || char(10) || 'A bola de fogo incendeia materiais combustíveis e danifica objetos na área. Ela pode derreter metais com baixo ponto de fusão, como chumbo, ouro, cobre, prata e bronze. Se o dano causado a uma barreira no caminho a despedaçar ou atravessar, a bola de fogo pode continuar além dela, se a área permitir; caso contrário, ela para na barreira como qualquer outro efeito de magia.' || char(10) || 'Componente Material: Uma pequena bola de guano de morcego e enxofre.'
 WHERE ID = 296 AND MAGIA = 'Bola de Fogo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = 'O alvo voa com deslocamento de 18 m.', DESCRICAO = 'O alvo pode voar com deslocamento de 18 m (ou 12 m se vestir armadura média ou pesada, ou se carregar carga média ou pesada). Ele sobe com metade do deslocamento e desce com o dobro, e sua capacidade de manobra é boa. Voar com esta magia exige tanta concentração quanto andar, de modo que o alvo pode atacar ou conjurar magias normalmente. O alvo pode fazer uma investida, mas não correr, e não pode levar pelo ar mais peso que sua carga máxima, além da armadura que vestir.' || char(10) || 'Se a duração da magia terminar enquanto o alvo ainda estiver no ar, a magia se desfaz aos poucos: o alvo desce flutuando 18 m por rodada durante 1d6 rodadas. Se chegar ao chão nesse tempo, pousa em segurança; senão, cai o resto da distância e sofre 1d6 pontos de dano a cada 3 m de queda. Como dissipar uma magia a encerra, o alvo também desce desse modo se a magia for dissipada, mas não se for anulada por um Campo Antimagia.' || char(10) || 'Foco: Uma pena da asa de qualquer ave (somente conjuradores arcanos).'
 WHERE ID = 303 AND MAGIA = 'Voo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = 'Uma criatura por nível fica mais rápida: +1 nas jogadas de ataque, na CA e nos testes de Reflexos.', DESCRICAO = 'As criaturas transmutadas se movem e agem mais depressa que o normal. Essa velocidade extra tem vários efeitos.' || char(10) || 'Ao fazer um ataque total, uma criatura acelerada pode fazer um ataque extra com qualquer arma que esteja empunhando. O ataque usa o bônus base de ataque completo da criatura, mais os modificadores adequados à situação. (Este efeito não se acumula com efeitos semelhantes, como o de uma arma com a habilidade especial Velocidade, e não concede uma ação extra: você não pode usá-lo para conjurar uma segunda magia nem fazer outra ação extra na rodada.)' || char(10) || 'Uma criatura acelerada recebe +1 de bônus nas jogadas de ataque e +1 de bônus de esquiva na CA e nos testes de resistência de Reflexos. Qualquer condição que faça você perder o bônus de Destreza na Classe de Armadura (se houver) também faz perder os bônus de esquiva.' || char(10) || 'Todas as formas de deslocamento da criatura acelerada (incluindo terrestre, escavação, escalada, voo e natação) aumentam em 9 m, até o máximo do dobro do deslocamento normal do alvo naquela forma. Esse aumento conta como bônus de melhoria e afeta a distância de salto como de costume para deslocamentos maiores.' || char(10) || 'Vários efeitos de Velocidade não se acumulam. Velocidade dissipa e contraria Lentidão.' || char(10) || 'Componente Material: Uma lasca de raiz de alcaçuz.'
 WHERE ID = 340 AND MAGIA = 'Velocidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = 'O alvo fica invisível por 1 min./nível ou até atacar.', DESCRICAO = 'A criatura ou o objeto tocado fica invisível e desaparece da vista, até da visão no escuro. Se o alvo for uma criatura carregando equipamento, o equipamento também desaparece. Se você conjurar a magia em outra criatura, nem você nem seus aliados conseguem ver o alvo, a menos que normalmente vejam coisas invisíveis ou usem magia para isso.' || char(10) || 'Itens que uma criatura invisível deixa cair ou larga ficam visíveis; itens que ela apanha desaparecem se forem guardados nas roupas ou bolsas que ela veste. A luz, porém, nunca fica invisível, embora a fonte da luz possa ficar (o efeito é o de uma luz sem fonte visível). Qualquer parte de um item carregado pelo alvo que se estenda a mais de 3 m dele fica visível.' || char(10) || 'Naturalmente, o alvo não fica magicamente silencioso, e certas condições podem torná-lo detectável (como pisar numa poça). A magia termina se o alvo atacar qualquer criatura. Para esta magia, um ataque inclui qualquer magia que tenha um inimigo como alvo ou cuja área ou efeito inclua um inimigo. (Quem é inimigo depende da percepção do personagem invisível.) Ações dirigidas a objetos desacompanhados não encerram a magia. Causar dano indiretamente não é um ataque. Assim, um ser invisível pode abrir portas, falar, comer, subir escadas, invocar monstros e mandá-los atacar, cortar as cordas de uma ponte com inimigos sobre ela, ativar armadilhas à distância, abrir uma grade levadiça para soltar cães de ataque e assim por diante. Se o alvo atacar diretamente, porém, fica visível imediatamente, com todo o seu equipamento. Magias como Bênção, que afetam aliados mas não inimigos, não contam como ataques para este fim, mesmo que incluam inimigos na área.' || char(10) || 'Invisibilidade pode se tornar permanente (somente em objetos) com a magia Permanência.' || char(10) || 'Componente Material: Um cílio envolto num pouco de goma arábica (somente conjuradores arcanos).'
 WHERE ID = 388 AND MAGIA = 'Invisibilidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = 'Eletricidade causa 1d6 de dano por nível.', DESCRICAO = 'Você libera uma poderosa descarga de energia elétrica que causa 1d6 pontos de dano de eletricidade por nível de conjurador (máximo 10d6) a cada criatura na área. O relâmpago começa na ponta dos seus dedos.' || char(10) || 'O relâmpago incendeia materiais combustíveis e danifica objetos no seu caminho. Ele pode derreter metais com baixo ponto de fusão, como chumbo, ouro, cobre, prata ou bronze. Se o dano causado a uma barreira no caminho a despedaçar ou atravessar, o relâmpago pode continuar além dela, se o alcance da magia permitir; caso contrário, ele para na barreira como qualquer outro efeito de magia.' || char(10) || 'Componente Material: Um tufo de pelo e um bastão de âmbar, cristal ou vidro.'
 WHERE ID = 403 AND MAGIA = 'Relâmpago';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = 'Concede ao alvo +4 de bônus de armadura.', DESCRICAO = 'Um campo de energia invisível, mas tangível, envolve o alvo da magia, concedendo +4 de bônus de armadura na CA.' || char(10) || 'Ao contrário de uma armadura comum, a Armadura Arcana não impõe penalidade de armadura nos testes, chance de falha de magia arcana nem redução de deslocamento. Como é feita de energia, criaturas incorpóreas não conseguem atravessá-la como fazem com armaduras normais.' || char(10) || 'Foco: Um pedaço de couro curtido.'
 WHERE ID = 410 AND MAGIA = 'Armadura Arcana';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = '1d4+1 de dano; +1 míssil a cada dois níveis acima do 1º (máximo 5).', DESCRICAO = 'Um míssil de energia mágica parte da ponta do seu dedo e atinge o alvo, causando 1d4+1 pontos de dano de energia.' || char(10) || 'O míssil acerta sem falhar, mesmo que o alvo esteja em combate corpo a corpo ou tenha menos que cobertura total ou camuflagem total. Não é possível escolher partes específicas de uma criatura. Objetos inanimados não sofrem dano com a magia.' || char(10) || 'A cada dois níveis de conjurador acima do 1º, você ganha um míssil adicional: dois no 3º nível, três no 5º, quatro no 7º e o máximo de cinco mísseis no 9º nível ou acima. Se disparar vários mísseis, você pode fazê-los atingir uma única criatura ou várias. Cada míssil atinge somente uma criatura. Você precisa escolher os alvos antes de testar a resistência à magia ou rolar o dano.'
 WHERE ID = 426 AND MAGIA = 'Mísseis Mágicos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET RESUMO = 'Põe 4 DV de criaturas em sono mágico.', DESCRICAO = 'A magia Sono faz um sono mágico cair sobre 4 Dados de Vida de criaturas. As criaturas com menos DV são afetadas primeiro.' || char(10) || 'Entre criaturas com os mesmos DV, as mais próximas do ponto de origem da magia são afetadas primeiro. Dados de Vida insuficientes para afetar uma criatura são desperdiçados.' || char(10) || 'Criaturas adormecidas ficam indefesas. Um tapa ou um ferimento acorda a criatura afetada, mas barulho normal não. Acordar uma criatura é uma ação padrão (uma aplicação da ação Ajudar Outro).' || char(10) || 'Sono não afeta criaturas inconscientes, constructos nem mortos-vivos.' || char(10) || 'Componente Material: Uma pitada de areia fina, pétalas de rosa ou um grilo vivo.'
 WHERE ID = 582 AND MAGIA = 'Sono';
INSERT INTO textos_guarda VALUES (changes());

-- Spell descriptions of the lower levels.

UPDATE magias SET DESCRICAO = 'O conjurador cria uma área de escuridão total, impenetrável à visão normal e à visão no escuro, mas ele enxerga normalmente dentro dela. Criaturas fora da área, inclusive o conjurador, não enxergam através dela.' || char(10) || 'A magia pode ser conjurada num ponto do espaço, mas então o efeito fica parado, a menos que seja conjurada num objeto móvel. Conjurada numa criatura, o efeito irradia dela e a acompanha. Objetos desacompanhados e pontos no espaço não têm teste de resistência nem resistência à magia.' || char(10) || 'Luz Negra contraria ou dissipa qualquer magia de luz de nível igual ou menor. A magia de clérigo de 3º nível Luz do Dia contraria ou dissipa Luz Negra.'
 WHERE ID = 2 AND MAGIA = 'Luz Negra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O conjurador leva uma criatura a um frenesi sanguinário. Na fúria, ela recebe +4 de Força, +4 de Constituição e +2 de bônus de moral nos testes de Vontade. (Ao contrário da fúria do bárbaro, não há penalidade na CA nem período de fadiga depois.)'
 WHERE ID = 9 AND MAGIA = 'Fúria';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você solta guinchos e algaravias sem sentido que distraem e confundem criaturas pensantes. A magia só afeta criaturas de Inteligência 3 ou mais. Cada uma na área precisa passar num teste de Fortitude ou fica atordoada por 1 rodada (Inteligência 20 ou mais), pasma por 1 rodada (Inteligência de 10 a 19) ou abalada por 1 rodada (Inteligência de 3 a 9). Além disso, toda criatura na área perde o foco psiônico que tiver e sofre -4 nos testes de Concentração por 1 rodada, passe ou não no teste.'
 WHERE ID = 89 AND MAGIA = 'Glossolalia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você cria um vínculo telepático com outra criatura de Inteligência 6 ou mais, que precisa aceitá-lo. Pelo vínculo, vocês se comunicam telepaticamente, seja qual for o idioma. O vínculo não dá nenhum poder ou influência especial. Depois de formado, funciona a qualquer distância (mas não de um plano para outro).'
 WHERE ID = 94 AND MAGIA = 'Vínculo Telepático Menor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Uma flecha mágica de ácido sai da sua mão e voa até o alvo. Você precisa acertar um ataque de toque à distância. A flecha causa 2d4 pontos de dano de ácido, sem dano de respingo. A cada três níveis de conjurador (até o 18º), o ácido, se não for neutralizado, dura mais uma rodada, causando mais 2d4 pontos de dano naquela rodada.' || char(10) || 'Componente Material: Folha de ruibarbo em pó e o estômago de uma víbora.' || char(10) || 'Foco: Um dardo.'
 WHERE ID = 95 AND MAGIA = 'Flecha Ácida';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você dispara um pequeno globo de ácido contra o alvo. Precisa acertar um ataque de toque à distância. O globo causa 1d3 pontos de dano de ácido.'
 WHERE ID = 97 AND MAGIA = 'Respingo Ácido';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Auxílio Divino concede ao alvo +1 de bônus de moral nas jogadas de ataque e nos testes de resistência contra efeitos de medo, mais pontos de vida temporários iguais a 1d8 + nível de conjurador (máximo 1d8+10 no nível de conjurador 10).'
 WHERE ID = 98 AND MAGIA = 'Auxílio Divino';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Alarme soa um alarme mental ou audível cada vez que uma criatura Miúda ou maior entra na área protegida ou a toca. Quem disser a senha (definida por você ao conjurar) não dispara o alarme. Você escolhe ao conjurar se o alarme será mental ou audível.' || char(10) || 'Alarme mental: alerta você (e só você) enquanto estiver a até 1,5 km da área protegida. Você sente um único aviso mental que o acorda do sono normal, mas não perturba a concentração. Silêncio não afeta o alarme mental.' || char(10) || 'Alarme audível: produz o som de uma sineta, que qualquer um a até 18 m da área ouve com clareza. Reduza a distância em 3 m para cada porta fechada no caminho e em 6 m para cada parede sólida. Em silêncio, o toque pode ser ouvido fraco a até 54 m. O som dura 1 rodada. Criaturas dentro de uma magia Silêncio não o ouvem.' || char(10) || 'Criaturas etéreas ou astrais não disparam o alarme.' || char(10) || 'Alarme pode se tornar permanente com a magia Permanência.' || char(10) || 'Foco: Uma sineta minúscula e um pedaço de fio de prata muito fino (somente conjuradores arcanos).'
 WHERE ID = 100 AND MAGIA = 'Alarme';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Alinhar Arma torna uma arma boa, má, leal ou caótica, à sua escolha. Uma arma alinhada vence a redução de dano de certas criaturas. A magia não afeta uma arma que já tenha tendência.' || char(10) || 'Não pode ser conjurada numa arma natural, como um ataque desarmado.' || char(10) || 'Quando torna a arma boa, má, leal ou caótica, a magia é, respectivamente, do bem, do mal, da ordem ou do caos.'
 WHERE ID = 101 AND MAGIA = 'Alinhar Arma';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você assume a forma de uma criatura do mesmo tipo da sua forma normal, até uma categoria de tamanho acima ou abaixo da sua. Os DV máximos da forma assumida são iguais ao seu nível de conjurador (no máximo 5 DV no 5º nível). Você pode virar um membro da sua própria espécie, ou até você mesmo.' || char(10) || 'Você mantém seus valores de habilidade, classe e nível, pontos de vida, tendência, bônus base de ataque e bônus base de resistência. Mantém os ataques e qualidades especiais sobrenaturais e similares a magia da forma normal, exceto os que exigem uma parte do corpo que a nova forma não tem (como uma boca para o sopro ou olhos para um ataque de olhar).' || char(10) || 'Mantém os ataques e qualidades especiais extraordinários vindos de níveis de classe, mas perde os da forma normal que não vêm de níveis de classe.' || char(10) || 'Se a nova forma puder falar, você se comunica normalmente. Mantém a capacidade de conjurar, mas a nova forma precisa falar de modo inteligível para os componentes verbais e ter membros capazes de manipulação delicada para os componentes somáticos ou materiais.' || char(10) || 'Você adquire as qualidades físicas da nova forma e mantém a própria mente. Qualidades físicas são: tamanho natural, formas comuns de deslocamento (escavar, escalar, andar, nadar e voar com asas, até 36 m de voo ou 18 m nas outras), bônus de armadura natural, armas naturais (garras, mordida etc.), bônus raciais de perícia, talentos adicionais raciais e características físicas grosseiras (ter ou não asas, número de membros etc.). Membros extras não permitem mais ataques (nem ataques com duas armas mais vantajosos) que o normal.' || char(10) || 'Você não ganha ataques ou qualidades especiais extraordinários além das qualidades físicas acima, como visão no escuro, visão na penumbra, sentido cego, percepção às cegas, cura acelerada, regeneração ou faro.' || char(10) || 'Não ganha ataques ou qualidades especiais sobrenaturais nem habilidades similares a magia da nova forma. Seu tipo e subtipo de criatura não mudam. Não pode assumir a forma de uma criatura com modelo, mesmo que o modelo não mude o tipo ou o subtipo.' || char(10) || 'Você escolhe livremente as qualidades físicas menores da nova forma (cor e textura do cabelo, cor da pele) dentro do normal para a espécie; as maiores (altura, peso, sexo) também, mas dentro das normas da espécie. Você fica efetivamente disfarçado como um membro comum da raça da nova forma; usando a magia para se disfarçar, recebe +10 no teste de Disfarce.' || char(10) || 'Na mudança, o equipamento continua vestido ou seguro pela nova forma (se ela puder vesti-lo ou segurá-lo) ou se funde a ela e deixa de funcionar. Ao voltar à forma verdadeira, os objetos fundidos reaparecem no mesmo lugar do corpo e voltam a funcionar. Itens novos vestidos na forma assumida que não caibam na forma normal caem aos seus pés; os que servem nas duas formas, ou estão numa parte do corpo comum às duas, continuam como estavam. Qualquer parte do corpo ou peça de equipamento separada do todo volta à forma verdadeira.'
 WHERE ID = 102 AND MAGIA = 'Alterar-se';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você obriga um animal Miúdo a ir até um lugar que você indicar. O uso mais comum é fazer um animal levar uma mensagem aos seus aliados. O animal não pode ser domado ou treinado por outra pessoa, o que exclui familiares e companheiros animais.' || char(10) || 'Usando como isca uma comida que o animal aprecie, você o chama; ele se aproxima e espera suas ordens. Você pode gravar na mente dele um lugar que conheça bem ou um marco óbvio. As instruções precisam ser simples, porque o animal depende do seu conhecimento e não acha o destino sozinho. Você pode prender nele um objeto pequeno ou um bilhete. O animal vai ao local indicado e espera ali até a magia acabar, quando volta às atividades normais.' || char(10) || 'Enquanto espera, deixa que outros se aproximem e tirem o pergaminho ou objeto que leva. O destinatário não ganha nenhuma capacidade especial de se comunicar com o animal ou de ler a mensagem (se estiver num idioma que não conhece, por exemplo).' || char(10) || 'Componente Material: Um pedaço de comida que o animal goste.'
 WHERE ID = 105 AND MAGIA = 'Mensageiro Animal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Seus movimentos ondulantes e sua música (ou canto, ou entoação) obrigam animais e bestas mágicas a não fazer nada além de olhar para você. Só criaturas de Inteligência 1 ou 2 podem ser fascinadas. Role 2d6 para o total de DV de criaturas fascinadas; os alvos mais próximos são escolhidos primeiro, até não haver mais alvos afetáveis no alcance.' || char(10) || 'Uma besta mágica, um animal atroz ou um animal treinado para atacar ou vigiar tem direito a teste de resistência; um animal não treinado para isso não tem.'
 WHERE ID = 107 AND MAGIA = 'Transe Animal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia transforma os ossos ou os corpos de criaturas mortas em esqueletos ou zumbis mortos-vivos que obedecem às suas ordens faladas.' || char(10) || 'Os mortos-vivos podem segui-lo ou ficar numa área atacando qualquer criatura (ou só um tipo específico) que entre ali. Permanecem animados até serem destruídos (um esqueleto ou zumbi destruído não pode ser animado de novo).' || char(10) || 'Qualquer que seja o tipo de morto-vivo criado, uma conjuração não cria mais DV de mortos-vivos que o dobro do seu nível de conjurador (Profanar dobra esse limite).' || char(10) || 'Os mortos-vivos criados ficam sob seu controle indefinidamente, mas, não importa quantas vezes você use a magia, só controla 4 DV de mortos-vivos por nível de conjurador. Se passar desse número, todas as criaturas novas ficam sob seu controle, e os excedentes de conjurações anteriores ficam livres (você escolhe quais). Para um clérigo, os mortos-vivos que ele comanda pelo poder de comandar ou fascinar mortos-vivos não contam nesse limite.' || char(10) || 'Esqueletos: só podem ser criados a partir de um cadáver ou esqueleto quase intacto, com ossos; se feito de um cadáver, a carne cai dos ossos.' || char(10) || 'Zumbis: só podem ser criados a partir de um cadáver quase intacto de uma criatura com anatomia verdadeira.' || char(10) || 'Componente Material: Você precisa pôr uma ônix negra de pelo menos 25 PO por Dado de Vida do morto-vivo na boca ou na órbita de cada cadáver a animar. A magia transforma as gemas em cascas queimadas e sem valor.'
 WHERE ID = 108 AND MAGIA = 'Animar Mortos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você anima um objeto não vivo parecido com uma corda. O comprimento máximo considera uma corda de 2,5 cm de diâmetro; reduza-o em 50% a cada 2,5 cm a mais de espessura e aumente-o em 50% cada vez que o diâmetro cair pela metade.' || char(10) || 'Os comandos possíveis são "enrolar" (formar um rolo arrumado), "enrolar e dar nó", "laçar", "laçar e dar nó", "amarrar e dar nó" e os contrários de todos ("desenrolar" e assim por diante). Você dá um comando por rodada como ação de movimento, como ao dirigir uma magia ativa.' || char(10) || 'A corda só envolve uma criatura ou objeto a até 30 cm dela (não se estica até o alvo), então precisa ser arremessada perto dele, com um ataque de toque à distância (incremento de distância 3 m). Uma corda de cânhamo comum de 2,5 cm tem 2 pontos de vida, CA 10 e exige um teste de Força (CD 23) para ser rompida. A corda não causa dano, mas pode servir para derrubar ou para enredar um oponente que falhe num teste de Reflexos. Uma criatura presa por ela precisa de um teste de Concentração (CD 15) para conjurar magias; uma criatura enredada se solta com um teste de Arte da Fuga (CD 20).' || char(10) || 'A corda e os nós dados nela não são mágicos.' || char(10) || 'A magia dá +2 nos testes de Usar Cordas feitos com a corda transmutada.' || char(10) || 'Não anima objetos carregados ou vestidos por uma criatura.'
 WHERE ID = 111 AND MAGIA = 'Animar Corda';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Conjurada numa porta, baú ou portal, a magia o tranca magicamente. Você passa livremente pela sua própria Tranca Arcana sem afetá-la; para os outros, a porta ou objeto só abre arrombado ou com Dissipar Magia ou Arrombar bem-sucedidos. Some 10 à CD normal para arrombar uma porta ou portal afetado. (Arrombar não remove a Tranca Arcana; só suprime o efeito por 10 minutos.)' || char(10) || 'Componente Material: Pó de ouro no valor de 25 PO.'
 WHERE ID = 117 AND MAGIA = 'Tranca Arcana';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia permite inscrever sua runa ou marca pessoal, de no máximo seis caracteres. A escrita pode ser visível ou invisível. A Marca Arcana grava a runa em qualquer substância sem danificar o material. Uma marca invisível brilha e fica visível sob Detectar Magia, embora não necessariamente compreensível.' || char(10) || 'Ver o Invisível, Visão da Verdade, uma Gema da Visão ou um Manto dos Olhos também permitem ver uma marca invisível. Ler Magias revela as palavras, se houver. A marca não pode ser dissipada, mas pode ser removida por quem a fez ou pela magia Apagar.' || char(10) || 'Numa criatura viva, o desgaste normal faz a marca sumir aos poucos em cerca de um mês.' || char(10) || 'A Marca Arcana precisa ser conjurada num objeto antes de Convocação Instantânea no mesmo objeto (veja essa magia).'
 WHERE ID = 118 AND MAGIA = 'Marca Arcana';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Seus olhos brilham em azul, e você passa a ver auras mágicas a até 36 m. O efeito é parecido com Detectar Magia, mas Visão Arcana não exige concentração e revela a localização e a intensidade das auras mais depressa.' || char(10) || 'Você sabe a localização e a intensidade de todas as auras mágicas à vista. A intensidade depende do nível da magia em funcionamento ou do nível de conjurador do item, como em Detectar Magia. Se os itens ou criaturas com as auras estiverem na linha de visão, você pode fazer testes de Identificar Magia para descobrir a escola de cada uma (um teste por aura; CD 15 + nível da magia, ou 15 + metade do nível de conjurador para efeitos que não são magias).' || char(10) || 'Concentrando-se numa criatura a até 36 m como ação padrão, você descobre se ela tem magias ou habilidades similares a magia, se são arcanas ou divinas (habilidades similares a magia aparecem como arcanas) e a intensidade da magia ou habilidade mais poderosa que ela tem disponível no momento.' || char(10) || 'Visão Arcana pode se tornar permanente com a magia Permanência.'
 WHERE ID = 119 AND MAGIA = 'Visão Arcana';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um augúrio diz se uma ação específica trará bons ou maus resultados para você no futuro imediato.' || char(10) || 'A chance base de receber uma resposta significativa é 70% + 1% por nível de conjurador, até 90%; a jogada é feita em segredo. Uma pergunta pode ser tão direta que o sucesso é automático, ou tão vaga que não tem chance. Se o augúrio funcionar, você recebe um de quatro resultados:' || char(10) || 'Bem (se a ação provavelmente trouxer bons resultados).' || char(10) || 'Mal (para maus resultados).' || char(10) || 'Bem e mal (para os dois).' || char(10) || 'Nada (para ações sem resultados especialmente bons ou maus).' || char(10) || 'Se a magia falhar, o resultado é "nada"; um clérigo que recebe "nada" não tem como saber se o augúrio falhou ou funcionou.' || char(10) || 'O augúrio só enxerga cerca de meia hora no futuro; o que acontecer depois não afeta o resultado, que pode não levar em conta consequências de longo prazo. Todos os augúrios da mesma pessoa sobre o mesmo assunto usam o resultado dos dados da primeira conjuração.' || char(10) || 'Componente Material: Incenso de pelo menos 25 PO.' || char(10) || 'Foco: Um conjunto de varetas marcadas, ossos ou peças parecidas de pelo menos 25 PO.'
 WHERE ID = 123 AND MAGIA = 'Augúrio';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Perdição enche seus inimigos de medo e dúvida. Cada criatura afetada sofre -1 nas jogadas de ataque e -1 nos testes de resistência contra efeitos de medo.' || char(10) || 'Perdição contraria e dissipa Bênção.'
 WHERE ID = 126 AND MAGIA = 'Perdição';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Pele de Árvore endurece a pele de uma criatura, concedendo +2 de bônus de melhoria na armadura natural que ela já tem. O bônus aumenta em 1 a cada três níveis de conjurador acima do 3º, até +5 no nível de conjurador 12.' || char(10) || 'O bônus de melhoria se acumula com o bônus de armadura natural do alvo, mas não com outros bônus de melhoria na armadura natural. Uma criatura sem armadura natural tem bônus de armadura natural efetivo +0.'
 WHERE ID = 128 AND MAGIA = 'Pele de Árvore';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A criatura afetada ganha vitalidade e resistência. A magia concede +4 de bônus de melhoria na Constituição, com os benefícios habituais nos pontos de vida, testes de Fortitude, testes de Constituição e assim por diante.' || char(10) || 'Os pontos de vida ganhos com o aumento temporário de Constituição não são pontos de vida temporários: somem quando a Constituição volta ao normal e não se perdem primeiro, como os temporários.'
 WHERE ID = 129 AND MAGIA = 'Vigor do Urso';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você amaldiçoa o alvo. Escolha um destes três efeitos:' || char(10) || '-6 num valor de habilidade (mínimo 1).' || char(10) || '-4 nas jogadas de ataque, testes de resistência, testes de habilidade e testes de perícia.' || char(10) || 'A cada turno, o alvo tem 50% de chance de agir normalmente; senão, não faz nenhuma ação.' || char(10) || 'Você também pode inventar a sua maldição, mas ela não deve ser mais poderosa que as acima.' || char(10) || 'A maldição não pode ser dissipada, mas pode ser removida por Romper Encantamento, Desejo Restrito, Milagre, Remover Maldição ou Desejo.' || char(10) || 'Rogar Maldição contraria Remover Maldição.'
 WHERE ID = 131 AND MAGIA = 'Rogar Maldição';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Bênção enche seus aliados de coragem. Cada aliado recebe +1 de bônus de moral nas jogadas de ataque e nos testes de resistência contra efeitos de medo.' || char(10) || 'Bênção contraria e dissipa Perdição.'
 WHERE ID = 136 AND MAGIA = 'Bênção';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta transmutação enche um frasco (meio litro) de água com energia positiva, transformando-a em água benta.' || char(10) || 'Componente Material: 2,5 kg de prata em pó (25 PO).'
 WHERE ID = 137 AND MAGIA = 'Abençoar Água';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta transmutação faz uma arma acertar com precisão inimigos malignos. Ela é tratada como tendo +1 de bônus de melhoria para vencer a redução de dano de criaturas malignas ou atingir criaturas malignas incorpóreas (mas a magia não concede um bônus de melhoria real). A arma também se torna boa, o que vence a redução de dano de certas criaturas (esse efeito substitui e suprime qualquer outra tendência da arma). Flechas ou virotes podem ser transmutados um a um, mas armas de disparo afetadas (como arcos) não passam o benefício aos projéteis.' || char(10) || 'Além disso, todas as jogadas para confirmar decisivos contra inimigos malignos são automaticamente bem-sucedidas: toda ameaça vira um sucesso decisivo. Este último efeito não vale para armas que já têm um efeito mágico ligado a decisivos, como uma arma afiada ou uma espada vorpal.'
 WHERE ID = 138 AND MAGIA = 'Abençoar Arma';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você invoca os poderes da não vida para deixar o alvo cego ou surdo, à sua escolha.'
 WHERE ID = 140 AND MAGIA = 'Cegueira/Surdez';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você "pisca" entre o Plano Material e o Plano Etéreo, parecendo aparecer e sumir da realidade muito depressa e ao acaso. Isso tem vários efeitos:' || char(10) || 'Ataques físicos contra você têm 50% de chance de falha, e Lutar às Cegas não ajuda os oponentes, porque você fica etéreo, não só invisível. Se o ataque puder atingir criaturas etéreas, a chance de falha é só de 20% (camuflagem).' || char(10) || 'Se o atacante puder ver criaturas invisíveis, a chance de falha também é só de 20% (e, para quem pode ver e atingir criaturas etéreas, não há chance de falha). Do mesmo modo, seus próprios ataques têm 20% de chance de falha, porque às vezes você fica etéreo bem na hora do golpe.' || char(10) || 'Magias com alvo individual têm 50% de chance de falhar contra você, a menos que o atacante possa mirar criaturas invisíveis e etéreas. Suas próprias magias têm 20% de chance de se ativar justo quando você fica etéreo, e então em geral não afetam o Plano Material.' || char(10) || 'Você sofre só metade do dano de ataques de área (mas dano total dos que se estendem ao Plano Etéreo). Ataca como uma criatura invisível (+2 nas jogadas de ataque), e o alvo perde o bônus de Destreza na CA.' || char(10) || 'Sofre só metade do dano de quedas, porque só cai enquanto está material.' || char(10) || 'Pode atravessar (mas não ver através de) objetos sólidos. A cada 1,5 m de material sólido atravessado, há 50% de chance de você ficar material; então é empurrado para o espaço livre mais próximo e sofre 1d6 pontos de dano a cada 1,5 m percorrido assim. Move-se com três quartos do deslocamento (o movimento no Plano Etéreo é à metade, e você passa metade do tempo lá e metade material).' || char(10) || 'Como passa metade do tempo no Plano Etéreo, pode ver e até atacar criaturas etéreas, interagindo com elas quase como com as materiais.' || char(10) || 'Uma criatura etérea é invisível, incorpórea e pode se mover em qualquer direção, até para cima ou para baixo; como criatura incorpórea, atravessa objetos sólidos, inclusive criaturas vivas. Ela vê e ouve o Plano Material, mas tudo parece cinzento e sem substância, e a visão e a audição no Plano Material vão só até 18 m.' || char(10) || 'Efeitos de energia e abjurações afetam você normalmente: alcançam o Plano Etéreo a partir do Plano Material, mas não o contrário. Uma criatura etérea não pode atacar criaturas materiais, e as magias conjuradas enquanto etéreo só afetam coisas etéreas. Certas criaturas ou objetos materiais têm ataques ou efeitos que funcionam no Plano Etéreo. Trate as outras criaturas e objetos etéreos como materiais.'
 WHERE ID = 141 AND MAGIA = 'Piscar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O contorno do alvo fica borrado, mudando e oscilando. A distorção dá ao alvo camuflagem (20% de chance de falha).' || char(10) || 'Ver o Invisível não anula o efeito, mas Visão da Verdade anula.' || char(10) || 'Oponentes que não conseguem ver o alvo ignoram o efeito da magia (embora lutar contra um oponente invisível tenha penalidades próprias).'
 WHERE ID = 142 AND MAGIA = 'Nublar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um cone de chamas escaldantes sai das pontas dos seus dedos. Toda criatura na área sofre 1d4 pontos de dano de fogo por nível de conjurador (máximo 5d4). Materiais inflamáveis tocados pelas chamas pegam fogo; apagar itens em chamas é uma ação de rodada completa.'
 WHERE ID = 146 AND MAGIA = 'Mãos Flamejantes';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Assim que termina a magia, e uma vez por rodada depois, você pode fazer cair um relâmpago vertical de 1,5 m de largura e 9 m de comprimento, que causa 3d6 pontos de dano de eletricidade. O relâmpago desce no ponto que você escolher no alcance da magia (medido da sua posição no momento) e afeta qualquer criatura no quadrado-alvo ou no caminho dele.' || char(10) || 'Você não precisa chamar o relâmpago na hora; pode fazer outras ações, até conjurar. Mas, a cada rodada depois da primeira, pode usar uma ação padrão (concentrando-se na magia) para chamar um relâmpago, até um total igual ao seu nível de conjurador (máximo 10).' || char(10) || 'Ao ar livre e num lugar tempestuoso (chuva, nuvens e vento, tempo quente e nublado ou até um tornado, inclusive um redemoinho formado por um djinn ou um elemental do ar de tamanho Grande ou maior), cada relâmpago causa 3d10 pontos de dano de eletricidade em vez de 3d6.' || char(10) || 'A magia funciona em lugares fechados ou subterrâneos, mas não debaixo d''água.'
 WHERE ID = 147 AND MAGIA = 'Convocar Relâmpagos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia acalma e aquieta animais, tornando-os dóceis e inofensivos. Só afeta animais comuns (de Inteligência 1 ou 2). Todos os alvos precisam ser da mesma espécie e estar a no máximo 9 m uns dos outros. O máximo de Dados de Vida afetados é 2d4 + nível de conjurador. Um animal atroz ou treinado para atacar ou vigiar tem direito a teste de resistência; os outros não.' || char(10) || 'As criaturas afetadas ficam onde estão e não atacam nem fogem. Não ficam indefesas e se defendem normalmente se atacadas. Qualquer ameaça encerra a magia nas criaturas ameaçadas.'
 WHERE ID = 149 AND MAGIA = 'Acalmar Animais';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia acalma criaturas agitadas. Você não controla as criaturas afetadas, mas pode impedir que criaturas enfurecidas lutem ou que criaturas alegres festejem. Elas não podem fazer ações violentas (embora possam se defender) nem nada destrutivo. Qualquer ação agressiva contra uma criatura acalmada, ou dano causado a ela, encerra a magia em todas as criaturas acalmadas.' || char(10) || 'A magia suprime automaticamente (sem dissipar) os bônus de moral de magias como Bênção, Boa Esperança e Fúria, além de anular a inspiração de coragem do bardo e a fúria do bárbaro. Também suprime efeitos de medo e remove a condição confuso de todos os alvos. Enquanto a magia dura, o efeito suprimido não funciona; quando ela acaba, o efeito original volta a agir na criatura, se a duração dele ainda não tiver terminado.'
 WHERE ID = 150 AND MAGIA = 'Acalmar Emoções';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A criatura transmutada fica mais graciosa, ágil e coordenada. A magia concede +4 de bônus de melhoria na Destreza, com os benefícios habituais na CA, nos testes de Reflexos e nos outros usos do modificador de Destreza.' || char(10) || 'Componente Material: Uma pitada de pelo de gato.'
 WHERE ID = 151 AND MAGIA = 'Agilidade do Gato';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A criatura afetada fica amedrontada. Se passar num teste de Vontade, fica abalada por 1 rodada. Criaturas com 6 ou mais Dados de Vida são imunes a este efeito.' || char(10) || 'Causar Medo contraria e dissipa Remover Medo.'
 WHERE ID = 153 AND MAGIA = 'Causar Medo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Enfeitiçar Pessoa, mas afeta uma criatura do tipo animal.'
 WHERE ID = 157 AND MAGIA = 'Enfeitiçar Animal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Enfeitiçar Pessoa, mas o efeito não se restringe pelo tipo ou tamanho da criatura.'
 WHERE ID = 158 AND MAGIA = 'Enfeitiçar Monstro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Este encantamento faz um humanoide ver você como um amigo e aliado de confiança (a atitude dele fica amistosa). Se a criatura estiver sendo ameaçada ou atacada por você ou seus aliados, recebe +5 no teste de resistência.' || char(10) || 'A magia não permite controlar a pessoa enfeitiçada como um autômato, mas ela interpreta suas palavras e ações da forma mais favorável. Você pode tentar dar ordens, mas precisa vencer um teste resistido de Carisma para convencê-la a fazer algo que normalmente não faria (sem novas tentativas). Ela nunca obedece ordens suicidas ou claramente prejudiciais, mas pode ser convencida de que algo muito perigoso vale a pena. Qualquer ato seu ou de aliados aparentes que ameace a pessoa enfeitiçada encerra a magia. Você precisa falar o idioma dela para dar ordens, ou ser bom em mímica.'
 WHERE ID = 160 AND MAGIA = 'Enfeitiçar Pessoa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Congelar Metal deixa o metal extremamente frio. Metal não mágico e desacompanhado não tem teste de resistência; metal mágico tem. Um item em posse de uma criatura usa o bônus de resistência dela, a menos que o do item seja maior.' || char(10) || 'Uma criatura sofre dano de frio se o seu equipamento for congelado: dano total se a armadura for afetada ou se estiver segurando, tocando, vestindo ou carregando metal que pese um quinto do seu peso; dano mínimo (1 ou 2 pontos; veja a tabela) se não vestir armadura de metal e o metal que carrega pesar menos de um quinto do seu peso.' || char(10) || 'Na primeira rodada, o metal fica frio e desconfortável ao toque, mas não causa dano; o mesmo vale para a última rodada. Na segunda (e na penúltima), o frio gelado causa dor e dano. Na terceira, quarta e quinta rodadas, o metal fica congelante e causa mais dano:' || char(10) || 'Rodada | Temperatura do metal | Dano' || char(10) || '1 | Frio | Nenhum' || char(10) || '2 | Gelado | 1d4 pontos' || char(10) || '3-5 | Congelante | 2d4 pontos' || char(10) || '6 | Gelado | 1d4 pontos' || char(10) || '7 | Frio | Nenhum' || char(10) || 'Calor intenso o bastante para ferir a criatura anula o dano de frio da magia (e vice-versa), ponto por ponto. Debaixo d''água, a magia não causa dano, mas forma gelo ao redor do metal afetado, que passa a boiar mais.' || char(10) || 'Congelar Metal contraria e dissipa Esquentar Metal.'
 WHERE ID = 161 AND MAGIA = 'Congelar Metal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O toque da sua mão, que brilha com energia azul, perturba a força vital de criaturas vivas. Cada toque canaliza energia negativa e causa 1d6 pontos de dano; a criatura tocada também sofre 1 ponto de dano de Força, a menos que passe num teste de Fortitude. Você pode usar este ataque de toque corpo a corpo até uma vez por nível.' || char(10) || 'Um morto-vivo tocado não sofre nenhum desses danos, mas precisa passar num teste de Vontade ou foge em pânico por 1d4 rodadas + 1 rodada por nível de conjurador.'
 WHERE ID = 162 AND MAGIA = 'Toque Gélido';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A magia cria um sensor mágico invisível num local específico, que permite ouvir ou ver (à sua escolha) quase como se você estivesse lá. Não é preciso linha de visão nem linha de efeito, mas o local precisa ser conhecido: um lugar familiar ou óbvio. Depois de escolhido o local, o sensor não se move, mas você pode girá-lo em todas as direções para ver a área. Ao contrário de outras magias de vidência, esta não deixa sentidos aprimorados por magia ou sobrenaturais funcionarem através dela. Se o local estiver em escuridão mágica, você não vê nada; se estiver em escuridão natural total, vê num raio de 3 m ao redor do centro do efeito. A magia só funciona no plano de existência em que você está.' || char(10) || 'Foco: Uma pequena corneta (para ouvir) ou um olho de vidro (para ver) (somente conjuradores arcanos).'
 WHERE ID = 164 AND MAGIA = 'Clariaudiência/Clarividência';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um cone vívido de cores conflitantes sai da sua mão, deixando as criaturas atordoadas, talvez cegas, e possivelmente inconscientes.' || char(10) || 'Cada criatura no cone é afetada conforme seus Dados de Vida:' || char(10) || '2 DV ou menos: inconsciente, cega e atordoada por 2d4 rodadas, depois cega e atordoada por 1d4 rodadas e depois atordoada por 1 rodada (só criaturas vivas ficam inconscientes).' || char(10) || '3 ou 4 DV: cega e atordoada por 1d4 rodadas, depois atordoada por 1 rodada.' || char(10) || '5 DV ou mais: atordoada por 1 rodada.' || char(10) || 'Criaturas sem visão não são afetadas.' || char(10) || 'Componente Material: Uma pitada de pó ou areia vermelha, outra amarela e outra azul.'
 WHERE ID = 169 AND MAGIA = 'Leque Cromático';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você dá ao alvo uma única ordem, que ele cumpre da melhor forma possível na primeira oportunidade. Escolha entre:' || char(10) || 'Aproxime-se: no turno dele, o alvo vem na sua direção o mais rápido e diretamente possível por 1 rodada, sem fazer nada além de se mover, e provoca ataques de oportunidade normalmente.' || char(10) || 'Largue: no turno dele, o alvo larga o que estiver segurando e não pode pegar de volta até o turno seguinte.' || char(10) || 'Caia: no turno dele, o alvo se joga no chão e fica caído por 1 rodada; pode agir normalmente caído, com as penalidades cabíveis.' || char(10) || 'Fuja: no turno dele, o alvo se afasta de você o mais rápido possível por 1 rodada, sem fazer nada além de se mover, e provoca ataques de oportunidade normalmente.' || char(10) || 'Pare: o alvo fica parado por 1 rodada; não pode fazer ações, mas não é considerado indefeso.' || char(10) || 'Se o alvo não puder cumprir a ordem no próximo turno, a magia falha automaticamente.'
 WHERE ID = 170 AND MAGIA = 'Comando';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia dá algum controle sobre uma ou mais criaturas vegetais. Elas entendem você e interpretam suas palavras e ações da forma mais favorável (a atitude delas fica amistosa), e não o atacam enquanto a magia durar. Você pode tentar dar ordens, mas precisa vencer um teste resistido de Carisma para convencê-las a fazer algo que normalmente não fariam (sem novas tentativas). Uma planta comandada nunca obedece ordens suicidas ou claramente prejudiciais, mas pode ser convencida de que algo muito perigoso vale a pena.' || char(10) || 'Você afeta criaturas vegetais cujo nível ou DV somados não passem do dobro do seu nível.'
 WHERE ID = 172 AND MAGIA = 'Comandar Plantas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia dá algum controle sobre um morto-vivo. Se for inteligente, ele interpreta suas palavras e ações da forma mais favorável (a atitude dele fica amistosa) e não ataca você enquanto a magia durar. Você pode tentar dar ordens, mas precisa vencer um teste resistido de Carisma para convencê-lo a fazer algo que normalmente não faria (sem novas tentativas). Um morto-vivo inteligente comandado nunca obedece ordens suicidas ou claramente prejudiciais, mas pode ser convencido de que algo muito perigoso vale a pena.' || char(10) || 'Um morto-vivo sem inteligência não tem teste de resistência. Com um ser sem mente, você só dá ordens básicas, como "venha", "vá", "lute", "fique parado" e assim por diante, e ele não resiste a ordens suicidas ou claramente prejudiciais.' || char(10) || 'Qualquer ato seu ou de aliados aparentes que ameace o morto-vivo comandado (qualquer que seja a Inteligência dele) encerra a magia.' || char(10) || 'Suas ordens não são telepáticas: o morto-vivo precisa ouvi-lo.' || char(10) || 'Componente Material: Um pedaço de carne crua e uma lasca de osso.'
 WHERE ID = 173 AND MAGIA = 'Comandar Mortos-Vivos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você entende as palavras faladas de criaturas ou lê mensagens escritas que de outro modo seriam incompreensíveis; nos dois casos, precisa tocar a criatura ou a escrita. Ler não garante entender o conteúdo, só o sentido literal. A magia permite entender ou ler um idioma desconhecido, não falá-lo nem escrevê-lo.' || char(10) || 'Textos são lidos à razão de uma página (250 palavras) por minuto. Escrita mágica não pode ser lida, mas a magia revela que é mágica. Certas magias de proteção (como Página Secreta e Escrita Ilusória) frustram a magia, que também não decifra códigos nem revela mensagens escondidas em textos normais.' || char(10) || 'Compreender Idiomas pode se tornar permanente com a magia Permanência.' || char(10) || 'Componente Material: Uma pitada de fuligem e alguns grãos de sal (somente conjuradores arcanos).'
 WHERE ID = 176 AND MAGIA = 'Compreender Idiomas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia deixa os alvos confusos, incapazes de decidir sozinhos o que fazer. No início do turno de cada alvo, a cada rodada, role na tabela para ver o que ele faz naquela rodada:' || char(10) || 'd% | Comportamento' || char(10) || '01-10 | Ataca o conjurador com armas corpo a corpo ou à distância (ou se aproxima dele, se não puder atacar).' || char(10) || '11-20 | Age normalmente.' || char(10) || '21-50 | Não faz nada além de balbuciar coisas sem sentido.' || char(10) || '51-70 | Foge do conjurador o mais rápido possível.' || char(10) || '71-100 | Ataca a criatura mais próxima (para isso, um familiar conta como parte do próprio alvo).' || char(10) || 'Um personagem confuso que não possa fazer a ação indicada só balbucia coisas sem sentido. Os atacantes não recebem vantagem especial contra um personagem confuso. Um personagem confuso que é atacado ataca automaticamente quem o atacou no próximo turno, se ainda estiver confuso. Ele não faz ataques de oportunidade contra criaturas que já não estivesse atacando (pela última ação ou por ter acabado de ser atacado).' || char(10) || 'Componente Material: Um conjunto de três cascas de noz (somente conjuradores arcanos).'
 WHERE ID = 178 AND MAGIA = 'Confusão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Confusão, mas deixa uma única criatura confusa por 1 rodada. Veja a magia Confusão para o efeito exato no alvo.'
 WHERE ID = 179 AND MAGIA = 'Confusão Menor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia abençoa uma área com energia positiva. Os testes de Carisma para expulsar mortos-vivos na área recebem +3 de bônus sagrado. Todo morto-vivo que entra numa área consagrada sofre uma leve perturbação: -1 nas jogadas de ataque, de dano e nos testes de resistência. Mortos-vivos não podem ser criados nem convocados numa área consagrada.' || char(10) || 'Se a área tiver um altar, santuário ou outra instalação permanente dedicada à sua divindade, panteão ou poder superior de mesma tendência, os modificadores dobram (+6 de bônus sagrado nos testes de expulsão, -2 para os mortos-vivos na área). Não é possível consagrar uma área com uma instalação parecida de outra divindade que não a sua.' || char(10) || 'Se a área tiver um altar, santuário ou instalação permanente de uma divindade, panteão ou poder superior que não seja o seu patrono, a magia amaldiçoa a área, cortando a ligação dela com essa divindade ou poder. Usada assim, não concede os bônus e penalidades relativos a mortos-vivos.' || char(10) || 'Consagrar contraria e dissipa Profanar.' || char(10) || 'Componente Material: Um frasco de água benta e 25 PO (2,5 kg) de pó de prata, tudo espalhado pela área.'
 WHERE ID = 180 AND MAGIA = 'Consagrar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O alvo contrai uma doença escolhida da tabela abaixo, que se manifesta na hora (sem período de incubação). A CD indicada vale para os testes seguintes (o primeiro teste usa a CD normal da magia).' || char(10) || 'Doença | CD | Dano' || char(10) || 'Doença cegante | 16 | 1d4 For (1)' || char(10) || 'Febre do riso | 16 | 1d6 Sab' || char(10) || 'Febre da imundície | 12 | 1d3 Des e 1d3 Con' || char(10) || 'Fogo mental | 12 | 1d4 Int' || char(10) || 'Dor vermelha | 15 | 1d6 For' || char(10) || 'Tremedeira | 13 | 1d8 Des' || char(10) || 'Ruína viscosa | 14 | 1d4 Con' || char(10) || '(1) Cada vez que a vítima sofrer 2 ou mais pontos de dano de Força da doença cegante, precisa de outro teste de Fortitude (com a CD da doença) ou fica cega para sempre.'
 WHERE ID = 182 AND MAGIA = 'Contágio';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Uma chama tão brilhante quanto uma tocha surge de um objeto que você toca. Parece uma chama comum, mas não produz calor nem consome oxigênio. A chama contínua pode ser coberta e escondida, mas não abafada nem apagada.' || char(10) || 'Magias de luz contrariam e dissipam magias de escuridão de nível igual ou menor.' || char(10) || 'Componente Material: Você espalha pó de rubi (50 PO) sobre o item que vai levar a chama.'
 WHERE ID = 184 AND MAGIA = 'Chama Contínua';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A comida criada é simples, à sua escolha: muito nutritiva, embora sem graça. Ela estraga e fica intragável em 24 horas, mas pode ser mantida fresca por mais 24 horas com Purificar Alimentos. A água criada é como água limpa da chuva e não estraga como a comida.'
 WHERE ID = 191 AND MAGIA = 'Criar Comida e Água';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia gera água boa para beber, como água limpa da chuva. A água pode ser criada numa área do tamanho exato para contê-la ou numa área até três vezes maior, talvez formando um aguaceiro ou enchendo vários recipientes pequenos.' || char(10) || 'Observação: magias de conjuração não podem criar substâncias ou objetos dentro de uma criatura. A água pesa cerca de 1 kg por litro.'
 WHERE ID = 194 AND MAGIA = 'Criar Água';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um cone invisível de desespero causa grande tristeza nos alvos. Cada criatura afetada sofre -2 nas jogadas de ataque, testes de resistência, testes de habilidade, testes de perícia e jogadas de dano com armas.' || char(10) || 'Desespero Esmagador contraria e dissipa Boa Esperança.' || char(10) || 'Componente Material: Um frasco de lágrimas.'
 WHERE ID = 196 AND MAGIA = 'Desespero Esmagador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Curar Ferimentos Leves, mas cura apenas 1 ponto de dano.'
 WHERE ID = 202 AND MAGIA = 'Curar Ferimentos Mínimos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Curar Ferimentos Leves, mas cura 2d8 pontos de dano +1 ponto por nível de conjurador (máximo +10).'
 WHERE ID = 203 AND MAGIA = 'Curar Ferimentos Moderados';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Curar Ferimentos Leves, mas cura 3d8 pontos de dano +1 ponto por nível de conjurador (máximo +15).'
 WHERE ID = 205 AND MAGIA = 'Curar Ferimentos Graves';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia enche um frasco (meio litro) de água com energia negativa, transformando-a em água profana. A água profana causa dano a extra-planares bons como a água benta causa a mortos-vivos e extra-planares malignos.' || char(10) || 'Componente Material: 2,5 kg de prata em pó (25 PO).'
 WHERE ID = 207 AND MAGIA = 'Amaldiçoar Água';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Conforme a versão escolhida, você cria até quatro luzes parecidas com lanternas ou tochas (e que iluminam como elas), até quatro esferas brilhantes (parecidas com fogos-fátuos) ou uma forma vagamente humanoide de brilho fraco. As luzes precisam ficar numa área de 3 m de raio umas em relação às outras, mas se movem como você quiser, sem exigir concentração: para a frente ou para trás, para cima ou para baixo, em linha reta ou dobrando esquinas. Elas se movem até 30 m por rodada. Uma luz se apaga se a distância entre você e ela passar do alcance da magia.' || char(10) || 'Globos de Luz pode se tornar permanente com a magia Permanência.'
 WHERE ID = 208 AND MAGIA = 'Globos de Luz';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia faz um objeto irradiar uma penumbra sombria num raio de 6 m. Todas as criaturas na área recebem camuflagem (20% de chance de falha). Até as criaturas que normalmente enxergam nessas condições (com visão no escuro ou na penumbra) sofrem a chance de falha numa área de escuridão mágica.' || char(10) || 'Luzes normais (tochas, velas, lanternas etc.) não iluminam a área, nem magias de luz de nível menor; magias de luz de nível maior não são afetadas.' || char(10) || 'Se a magia for conjurada num objeto pequeno que depois é posto dentro ou debaixo de uma cobertura opaca, o efeito fica bloqueado até a cobertura ser retirada.' || char(10) || 'Escuridão contraria ou dissipa qualquer magia de luz de nível igual ou menor.' || char(10) || 'Componente Material: Um pouco de pelo de morcego e uma gota de piche ou um pedaço de carvão (somente conjuradores arcanos).'
 WHERE ID = 209 AND MAGIA = 'Escuridão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O alvo passa a enxergar até 18 m, mesmo na escuridão total. A visão no escuro é só em preto e branco, mas, no resto, é como a visão normal. Não permite enxergar na escuridão mágica.' || char(10) || 'Visão no Escuro pode se tornar permanente com a magia Permanência.' || char(10) || 'Componente Material: Uma pitada de cenoura seca ou uma ágata.'
 WHERE ID = 210 AND MAGIA = 'Visão no Escuro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O objeto tocado emite luz tão forte quanto a plena luz do dia num raio de 18 m, e penumbra por mais 18 m. Criaturas que sofrem penalidades sob luz forte também as sofrem dentro desse raio. Apesar do nome, a magia não equivale à luz do dia para criaturas feridas ou destruídas por luz forte.' || char(10) || 'Se a magia for conjurada num objeto pequeno que depois é posto dentro ou debaixo de uma cobertura opaca, o efeito fica bloqueado até a cobertura ser retirada.' || char(10) || 'Luz do Dia levada a uma área de escuridão mágica (ou vice-versa) fica temporariamente anulada, e valem as condições de luz normais nas áreas sobrepostas.' || char(10) || 'Luz do Dia contraria ou dissipa qualquer magia de escuridão de nível igual ou menor, como Escuridão.'
 WHERE ID = 211 AND MAGIA = 'Luz do Dia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Este encantamento turva a mente de um humanoide de 4 Dados de Vida ou menos, que não faz nenhuma ação. Humanoides de 5 DV ou mais não são afetados. Um alvo atordoado por esta magia não fica pasmo, então os atacantes não recebem vantagem especial contra ele.' || char(10) || 'Componente Material: Uma pitada de lã ou substância parecida.'
 WHERE ID = 212 AND MAGIA = 'Atordoar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Atordoar, mas afeta qualquer criatura viva de qualquer tipo. Criaturas de 7 DV ou mais não são afetadas.'
 WHERE ID = 213 AND MAGIA = 'Atordoar Monstro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você extrai a força vital que se esvai de uma criatura e a usa para alimentar seu poder. Ao conjurar a magia, você toca uma criatura viva com -1 ponto de vida ou menos. Se ela falhar no teste de resistência, morre, e você recebe 1d8 pontos de vida temporários e +2 de bônus na Força. Além disso, seu nível efetivo de conjurador sobe em +1, melhorando os efeitos de magias que dependem dele (o aumento não dá acesso a mais magias). Esses efeitos duram 10 minutos por DV da criatura.'
 WHERE ID = 214 AND MAGIA = 'Sentença de Morte';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Com a visão sombria concedida pelos poderes da não vida, você descobre o estado das criaturas à beira da morte no alcance da magia. Sabe na hora se cada criatura na área está morta, frágil (viva e ferida, com 3 pontos de vida ou menos), resistindo à morte (viva, com 4 ou mais pontos de vida), morta-viva ou nem viva nem morta (como um constructo).' || char(10) || 'Vigília da Morte enxerga através de qualquer magia ou habilidade que permita fingir-se de morto.'
 WHERE ID = 216 AND MAGIA = 'Vigília da Morte';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Sono, mas afeta 10 DV de criaturas.'
 WHERE ID = 217 AND MAGIA = 'Sono Profundo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Escuridão, mas o objeto irradia penumbra sombria num raio de 18 m, e a escuridão dura mais.' || char(10) || 'Luz do Dia levada a uma área de Escuridão Profunda (ou vice-versa) fica temporariamente anulada, e valem as condições de luz normais nas áreas sobrepostas.' || char(10) || 'Escuridão Profunda contraria e dissipa qualquer magia de luz de nível igual ou menor, inclusive Luz do Dia e Luz.'
 WHERE ID = 218 AND MAGIA = 'Escuridão Profunda';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O alvo fica imune a venenos temporariamente. Nenhum veneno no organismo dele ou a que for exposto durante a magia o afeta até a duração acabar. A magia não cura o dano que um veneno já tenha causado.'
 WHERE ID = 219 AND MAGIA = 'Retardar Envenenamento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia enche uma área de energia negativa. Os testes de Carisma para expulsar mortos-vivos na área sofrem -3 de penalidade profana, e todo morto-vivo que entra numa área profanada recebe +1 de bônus profano nas jogadas de ataque, de dano e nos testes de resistência. Um morto-vivo criado ou convocado na área recebe +1 ponto de vida por DV.' || char(10) || 'Se a área tiver um altar, santuário ou outra instalação permanente dedicada à sua divindade ou poder superior de mesma tendência, os modificadores dobram (-6 de penalidade profana nos testes de expulsão, +2 de bônus profano e +2 pontos de vida por DV para os mortos-vivos na área).' || char(10) || 'Além disso, quem conjura Animar Mortos na área pode criar até o dobro de mortos-vivos (4 DV por nível de conjurador em vez de 2).' || char(10) || 'Se a área tiver um altar, santuário ou instalação permanente de uma divindade, panteão ou poder superior que não seja o seu patrono, a magia amaldiçoa a área, cortando a ligação dela com essa divindade ou poder. Usada assim, não concede os bônus e penalidades relativos a mortos-vivos.' || char(10) || 'Profanar contraria e dissipa Consagrar.' || char(10) || 'Componente Material: Um frasco de água profana e 25 PO (2,5 kg) de pó de prata, tudo espalhado pela área.'
 WHERE ID = 222 AND MAGIA = 'Profanar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você detecta um tipo específico de animal ou planta num cone que sai de você na direção em que estiver virado. Precisa pensar num tipo de animal ou planta ao usar a magia, mas pode trocá-lo a cada rodada. A informação depende de quanto tempo você examina uma área ou se concentra num tipo:' || char(10) || '1ª rodada: presença ou ausência daquele tipo de animal ou planta na área.' || char(10) || '2ª rodada: número de indivíduos do tipo na área e o estado do mais saudável.' || char(10) || '3ª rodada: estado e localização de cada indivíduo presente. Fora da linha de visão, você sabe a direção, mas não a posição exata.' || char(10) || 'Estados: normal (pelo menos 90% dos pontos de vida, sem doença); razoável (30% a 90% dos pontos de vida); ruim (menos de 30% dos pontos de vida, doente ou com um ferimento debilitante); fraco (0 pontos de vida ou menos, doença em estágio terminal ou aleijado). Se a criatura couber em mais de um estado, a magia indica o pior.' || char(10) || 'A cada rodada você pode apontar a detecção para uma nova área. A magia atravessa barreiras, mas é bloqueada por 30 cm de pedra, 2,5 cm de metal comum, uma folha fina de chumbo ou 90 cm de madeira ou terra.'
 WHERE ID = 224 AND MAGIA = 'Detectar Animais ou Plantas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Detectar o Mal, mas detecta as auras de criaturas caóticas, clérigos de divindades caóticas, magias caóticas e itens mágicos caóticos; se você for leal, fica vulnerável a uma aura caótica avassaladora.'
 WHERE ID = 225 AND MAGIA = 'Detectar o Caos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você sente a presença do mal. A informação depende de quanto tempo você examina uma área ou alvo:' || char(10) || '1ª rodada: presença ou ausência do mal.' || char(10) || '2ª rodada: número de auras malignas (criaturas, objetos ou magias) na área e a intensidade da mais forte. Se você for bom, a aura mais forte for avassaladora e a fonte tiver DV ou nível de pelo menos o dobro do seu nível de personagem, você fica atordoado por 1 rodada e a magia termina.' || char(10) || '3ª rodada: intensidade e localização de cada aura. Fora da linha de visão, você sabe a direção, mas não a posição exata.' || char(10) || 'Intensidade da aura: depende do tipo de criatura ou objeto maligno e dos seus DV, nível de conjurador ou (para clérigos) nível de classe. Se a aura se encaixar em mais de uma categoria, a magia indica a mais forte.' || char(10) || 'Criatura ou objeto | Fraca | Moderada | Forte | Avassaladora' || char(10) || 'Criatura maligna (DV) (1) | 10 ou menos | 11-25 | 26-50 | 51 ou mais' || char(10) || 'Morto-vivo (DV) | 2 ou menos | 3-8 | 9-20 | 21 ou mais' || char(10) || 'Extra-planar maligno (DV) | 1 ou menos | 2-4 | 5-10 | 11 ou mais' || char(10) || 'Clérigo de divindade maligna (níveis de classe) (2) | 1 | 2-4 | 5-10 | 11 ou mais' || char(10) || 'Item mágico ou magia maligna (nível de conjurador) | 2º ou menos | 3º-8º | 9º-20º | 21º ou mais' || char(10) || '(1) Exceto mortos-vivos e extra-planares, que têm linhas próprias. (2) Alguns personagens que não são clérigos emitem uma aura equivalente; a descrição da classe indica quando.' || char(10) || 'Aura remanescente: uma aura maligna permanece depois que a fonte se dissipa (magia) ou é destruída (criatura ou item). A magia apontada para o local indica uma aura tênue, que dura conforme a intensidade original: fraca 1d6 rodadas; moderada 1d6 minutos; forte 1d6 × 10 minutos; avassaladora 1d6 dias.' || char(10) || 'Animais, armadilhas, venenos e outros perigos não são malignos, e a magia não os detecta.' || char(10) || 'A cada rodada você pode apontar a detecção para uma nova área. A magia atravessa barreiras, mas é bloqueada por 30 cm de pedra, 2,5 cm de metal comum, uma folha fina de chumbo ou 90 cm de madeira ou terra.'
 WHERE ID = 226 AND MAGIA = 'Detectar o Mal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Detectar o Mal, mas detecta as auras de criaturas boas, clérigos ou paladinos de divindades boas, magias boas e itens mágicos bons; se você for mau, fica vulnerável a uma aura boa avassaladora. Poções de cura, antídotos e itens benéficos parecidos não são bons.'
 WHERE ID = 227 AND MAGIA = 'Detectar o Bem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Detectar o Mal, mas detecta as auras de criaturas leais, clérigos de divindades leais, magias leais e itens mágicos leais; se você for caótico, fica vulnerável a uma aura leal avassaladora.'
 WHERE ID = 228 AND MAGIA = 'Detectar a Ordem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você detecta auras mágicas. A quantidade de informação depende de quanto tempo você estuda uma área ou alvo.' || char(10) || '1ª rodada: presença ou ausência de auras mágicas.' || char(10) || '2ª rodada: número de auras mágicas diferentes e a intensidade da mais forte.' || char(10) || '3ª rodada: intensidade e localização de cada aura. Se os itens ou criaturas com as auras estiverem na linha de visão, você pode fazer testes de Identificar Magia para descobrir a escola de cada uma (um teste por aura; CD 15 + nível da magia, ou 15 + metade do nível de conjurador para efeitos que não são magias).' || char(10) || 'Áreas mágicas, vários tipos de magia ou emanações mágicas locais fortes podem distorcer ou esconder auras mais fracas.' || char(10) || 'Intensidade da aura: depende do nível da magia em funcionamento ou do nível de conjurador do item. Se uma aura se encaixar em mais de uma categoria, Detectar Magia indica a mais forte.' || char(10) || 'Magia ou objeto | Fraca | Moderada | Forte | Avassaladora' || char(10) || 'Magia em funcionamento (nível da magia) | 3º ou menos | 4º-6º | 7º-9º | 10º+ (nível divino)' || char(10) || 'Item mágico (nível de conjurador) | 5º ou menos | 6º-11º | 12º-20º | 21º+ (artefato)' || char(10) || 'Aura remanescente: uma aura mágica permanece depois que a fonte se dissipa (magia) ou é destruída (item mágico). Detectar Magia apontada para esse local indica uma aura tênue (mais fraca que uma aura fraca), que dura conforme a intensidade original: fraca 1d6 rodadas; moderada 1d6 minutos; forte 1d6 × 10 minutos; avassaladora 1d6 dias.' || char(10) || 'Extra-planares e elementais não são mágicos por si, mas, se foram convocados, a magia de conjuração é detectada.' || char(10) || 'A cada rodada você pode apontar a detecção para uma nova área. A magia atravessa barreiras, mas é bloqueada por 30 cm de pedra, 2,5 cm de metal comum, uma folha fina de chumbo ou 90 cm de madeira ou terra.' || char(10) || 'Detectar Magia pode se tornar permanente com a magia Permanência.'
 WHERE ID = 229 AND MAGIA = 'Detectar Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você descobre se uma criatura, objeto ou área foi envenenada ou é venenosa. Um teste de Sabedoria (CD 20) revela o tipo exato de veneno; quem tem a perícia Ofícios (Alquimia) pode tentar um teste de Ofícios (Alquimia) (CD 20) se falhar no de Sabedoria, ou antes dele.' || char(10) || 'A magia atravessa barreiras, mas é bloqueada por 30 cm de pedra, 2,5 cm de metal comum, uma folha fina de chumbo ou 90 cm de madeira ou terra.'
 WHERE ID = 230 AND MAGIA = 'Detectar Venenos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você detecta portas secretas, compartimentos, esconderijos e afins. Só detecta passagens, portas ou aberturas construídas de propósito para não serem encontradas. A informação depende de quanto tempo você examina uma área:' || char(10) || '1ª rodada: presença ou ausência de portas secretas.' || char(10) || '2ª rodada: número de portas secretas e a localização de cada uma. Fora da linha de visão, você sabe a direção, mas não a posição exata.' || char(10) || 'Cada rodada seguinte: o mecanismo ou gatilho de uma passagem secreta que você examine de perto.' || char(10) || 'A cada rodada você pode apontar a detecção para uma nova área. A magia atravessa barreiras, mas é bloqueada por 30 cm de pedra, 2,5 cm de metal comum, uma folha fina de chumbo ou 90 cm de madeira ou terra.'
 WHERE ID = 232 AND MAGIA = 'Detectar Portas Secretas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você detecta fossos simples, armadilhas de queda e laços, além de armadilhas mecânicas feitas de materiais naturais. Não detecta armadilhas complexas, inclusive alçapões.' || char(10) || 'A magia detecta certos perigos naturais: areia movediça (um laço), um sumidouro (um fosso) ou paredes de rocha natural instáveis (uma armadilha de queda). Não revela outras condições perigosas, nem armadilhas mágicas (exceto as que funcionam como fosso, queda ou laço; veja a magia Laço), nem armadilhas mecânicas complexas, nem as que foram desarmadas ou desativadas.' || char(10) || 'A informação depende de quanto tempo você examina uma área:' || char(10) || '1ª rodada: presença ou ausência de perigos.' || char(10) || '2ª rodada: número de perigos e a localização de cada um. Fora da linha de visão, você sabe a direção, mas não a posição exata.' || char(10) || 'Cada rodada seguinte: o tipo geral e o gatilho de um perigo que você examine de perto.' || char(10) || 'A cada rodada você pode apontar a detecção para uma nova área. A magia atravessa barreiras, mas é bloqueada por 30 cm de pedra, 2,5 cm de metal comum, uma folha fina de chumbo ou 90 cm de madeira ou terra.'
 WHERE ID = 233 AND MAGIA = 'Detectar Armadilhas e Fossos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você detecta pensamentos superficiais. A informação depende de quanto tempo você examina uma área ou alvo:' || char(10) || '1ª rodada: presença ou ausência de pensamentos (de criaturas conscientes de Inteligência 1 ou mais).' || char(10) || '2ª rodada: número de mentes pensantes e a Inteligência de cada uma. Se a maior Inteligência for 26 ou mais (e pelo menos 10 pontos acima da sua), você fica atordoado por 1 rodada e a magia termina. A magia não revela onde estão as mentes se você não vir as criaturas.' || char(10) || '3ª rodada: pensamentos superficiais de qualquer mente na área. Um teste de Vontade do alvo impede a leitura, e você precisa conjurar a magia de novo para outra chance. Criaturas de inteligência animal (Int 1 ou 2) têm pensamentos simples e instintivos, que você capta.' || char(10) || 'A cada rodada você pode apontar a detecção para uma nova área. A magia atravessa barreiras, mas é bloqueada por 30 cm de pedra, 2,5 cm de metal comum, uma folha fina de chumbo ou 90 cm de madeira ou terra.' || char(10) || 'Foco: Uma peça de cobre (somente conjuradores arcanos).'
 WHERE ID = 234 AND MAGIA = 'Detectar Pensamentos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você detecta a aura que envolve mortos-vivos. A informação depende de quanto tempo você examina uma área:' || char(10) || '1ª rodada: presença ou ausência de auras de mortos-vivos.' || char(10) || '2ª rodada: número de auras de mortos-vivos na área e a intensidade da mais forte. Se você for bom, a aura mais forte for avassaladora e a criatura tiver DV de pelo menos o dobro do seu nível de personagem, você fica atordoado por 1 rodada e a magia termina.' || char(10) || '3ª rodada: intensidade e localização de cada aura. Fora da linha de visão, você sabe a direção, mas não a posição exata.' || char(10) || 'Intensidade da aura, pelos DV do morto-vivo: 1 ou menos, fraca; 2-4, moderada; 5-10, forte; 11 ou mais, avassaladora.' || char(10) || 'Aura remanescente: a aura permanece depois que a fonte é destruída. A magia apontada para o local indica uma aura tênue, que dura conforme a intensidade original: fraca 1d6 rodadas; moderada 1d6 minutos; forte 1d6 × 10 minutos; avassaladora 1d6 dias.' || char(10) || 'A cada rodada você pode apontar a detecção para uma nova área. A magia atravessa barreiras, mas é bloqueada por 30 cm de pedra, 2,5 cm de metal comum, uma folha fina de chumbo ou 90 cm de madeira ou terra.' || char(10) || 'Componente Material: Um pouco de terra de uma sepultura (somente conjuradores arcanos).'
 WHERE ID = 235 AND MAGIA = 'Detectar Mortos-Vivos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia tem duas versões.' || char(10) || 'Podar: a vegetação normal em alcance longo (120 m + 12 m por nível) encolhe até cerca de um terço do tamanho normal, ficando desembaraçada e menos densa, como se tivesse sido podada e aparada com cuidado. À sua escolha, a área pode ser um círculo de 30 m de raio, um semicírculo de 45 m de raio ou um quarto de círculo de 60 m de raio, e você pode indicar partes dela que não são afetadas.' || char(10) || 'Atrofiar: afeta as plantas normais num raio de 800 m, reduzindo a produtividade delas no ano seguinte a um terço abaixo do normal.' || char(10) || 'Diminuir Plantas contraria Crescimento de Plantas.' || char(10) || 'A magia não afeta criaturas vegetais.'
 WHERE ID = 240 AND MAGIA = 'Diminuir Plantas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A cada rodada, você se concentra num alvo dentro do alcance e sabe se ele diz uma mentira de propósito e conscientemente, percebendo as perturbações que a mentira causa na aura dele. A magia não revela a verdade, não descobre imprecisões involuntárias e não necessariamente revela evasivas.' || char(10) || 'A cada rodada, você pode se concentrar num alvo diferente.'
 WHERE ID = 241 AND MAGIA = 'Discernir Mentiras';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você muda a sua aparência, inclusive roupas, armadura, armas e equipamento. Pode parecer até 30 cm mais baixo ou mais alto, magro, gordo ou meio-termo, mas não pode mudar o tipo de corpo. No resto, a mudança é como você quiser: acrescentar ou esconder um traço pequeno ou parecer outra pessoa por completo.' || char(10) || 'A magia não dá as habilidades nem os trejeitos da forma escolhida, nem muda o que se sente ao tocar ou ouvir você ou seu equipamento.' || char(10) || 'Usando a magia para se disfarçar, você recebe +10 no teste de Disfarce.' || char(10) || 'Uma criatura que interage com a ilusão tem direito a um teste de Vontade para percebê-la.'
 WHERE ID = 243 AND MAGIA = 'Disfarçar-se';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Dissipar Magia serve para encerrar magias contínuas conjuradas numa criatura ou objeto, suprimir por um tempo as habilidades mágicas de um item mágico, encerrar magias contínuas (ou ao menos seus efeitos) numa área ou contrariar a magia de outro conjurador. Uma magia dissipada termina como se a duração tivesse acabado. Algumas magias, como indicado nas descrições, não podem ser vencidas por Dissipar Magia. A magia dissipa (mas não contraria) efeitos similares a magia como faz com magias.' || char(10) || 'Observação: o efeito de uma magia de duração instantânea não pode ser dissipado, porque já terminou antes que Dissipar Magia possa agir.' || char(10) || 'Você usa a magia de três modos: dissipação direcionada, dissipação em área ou contramágica.' || char(10) || 'Dissipação direcionada: o alvo é um objeto, criatura ou magia. Você faz um teste de dissipação (1d20 + nível de conjurador, máximo +10) contra a magia, ou contra cada magia contínua que esteja em efeito no objeto ou criatura, com CD 11 + o nível de conjurador da magia. Se passar, aquela magia é dissipada; se falhar, continua.' || char(10) || 'Se o alvo for um objeto ou criatura que é o efeito de uma magia contínua (como um monstro invocado), você faz um teste de dissipação para encerrar a magia que o conjurou.' || char(10) || 'Se o alvo for um item mágico, o teste é contra o nível de conjurador do item. Se passar, todas as propriedades mágicas do item ficam suprimidas por 1d4 rodadas, depois das quais ele se recupera sozinho; enquanto isso, fica não mágico. Uma interface interdimensional (como uma sacola devoradora) fica fechada por um tempo. As propriedades físicas não mudam: uma espada mágica suprimida continua sendo uma espada (obra-prima, aliás). Artefatos e divindades não são afetados por magia mortal como esta.' || char(10) || 'Você passa automaticamente no teste contra qualquer magia que você mesmo conjurou.' || char(10) || 'Dissipação em área: a magia afeta tudo num raio de 6 m.' || char(10) || 'Para cada criatura na área sob uma ou mais magias, você faz um teste contra a magia de maior nível de conjurador; se falhar, testa contra as mais fracas, em ordem, até dissipar uma (o que descarrega Dissipar Magia para aquele alvo) ou falhar em todas. Os itens mágicos da criatura não são afetados.' || char(10) || 'Para cada objeto na área alvo de uma ou mais magias, faça os testes como para criaturas. Itens mágicos não são afetados pela dissipação em área.' || char(10) || 'Para cada magia de área ou de efeito contínua cujo ponto de origem esteja na área, você pode fazer um teste para dissipá-la.' || char(10) || 'Para cada magia contínua cuja área se sobreponha à de Dissipar Magia, você pode fazer um teste para encerrar o efeito, mas só na área sobreposta.' || char(10) || 'Se um objeto ou criatura que é efeito de uma magia contínua (como um monstro invocado) estiver na área, você pode fazer um teste para encerrar a magia que o conjurou (mandando-o de volta de onde veio), além de tentar dissipar as magias que o têm como alvo.' || char(10) || 'Você pode escolher passar automaticamente nos testes contra qualquer magia que você mesmo conjurou.' || char(10) || 'Contramágica: usada assim, a magia tem como alvo um conjurador e é conjurada como contramágica. Ao contrário de uma contramágica verdadeira, pode não funcionar: você precisa de um teste de dissipação para contrariar a magia do outro conjurador.'
 WHERE ID = 250 AND MAGIA = 'Dissipar Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O alvo parece estar a cerca de 60 cm da sua posição real. Ele recebe 50% de chance de falha, como se tivesse camuflagem total, mas, ao contrário da camuflagem total real, os inimigos ainda podem mirá-lo normalmente. Visão da Verdade revela a posição real.' || char(10) || 'Componente Material: Uma tira pequena de couro torcida em laço.'
 WHERE ID = 252 AND MAGIA = 'Deslocamento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você dispara um raio de energia positiva. Precisa acertar um ataque de toque à distância; se o raio atingir um morto-vivo, causa 1d6 pontos de dano a ele.'
 WHERE ID = 253 AND MAGIA = 'Romper Mortos-Vivos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Invocando a força e a sabedoria de uma divindade, você recebe +1 de bônus de sorte nas jogadas de ataque e de dano com armas a cada três níveis de conjurador (mínimo +1, máximo +6). O bônus não vale para o dano de magias.'
 WHERE ID = 256 AND MAGIA = 'Favor Divino';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você enfeitiça um animal e o dirige com ordens simples, como "ataque", "corra" e "busque". Ordens suicidas ou autodestrutivas (inclusive atacar uma criatura duas ou mais categorias de tamanho maior que o animal) são simplesmente ignoradas.' || char(10) || 'A magia cria um elo mental entre você e o animal, que pode ser dirigido por ordens mentais silenciosas enquanto estiver no alcance. Você não precisa vê-lo para controlá-lo. Não recebe as sensações dele diretamente, mas sabe o que ele está vivendo. Como você o dirige com a sua inteligência, ele pode fazer ações normalmente além da compreensão dele. Você não precisa se concentrar só no controle, a menos que tente fazê-lo fazer algo que normalmente não faria. Mudar as instruções ou dar uma ordem nova equivale a redirecionar uma magia: é uma ação de movimento.'
 WHERE ID = 258 AND MAGIA = 'Dominar Animal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia enche um único alvo de um pavor horrível, deixando-o abalado.'
 WHERE ID = 261 AND MAGIA = 'Ruína';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A criatura transmutada fica mais serena, eloquente e marcante. A magia concede +4 de bônus de melhoria no Carisma, com os benefícios habituais nos testes de perícias baseadas em Carisma e nos outros usos do modificador de Carisma. Feiticeiros e bardos (e outros conjuradores que dependem de Carisma) não ganham magias adicionais pelo Carisma aumentado, mas a CD dos testes contra as magias que conjuram sob o efeito aumenta.' || char(10) || 'Componente Material: Algumas penas ou uma pitada de excremento de águia (somente conjuradores arcanos).'
 WHERE ID = 264 AND MAGIA = 'Esplendor da Águia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Uma criatura protegida por Suportar Elementos não sofre mal por estar num ambiente quente ou frio: fica confortável entre -45 °C e 60 °C sem precisar de testes de Fortitude. O equipamento dela também fica protegido.' || char(10) || 'A magia não protege contra dano de fogo ou de frio, nem contra outros perigos do ambiente, como fumaça, falta de ar e assim por diante.'
 WHERE ID = 268 AND MAGIA = 'Suportar Elementos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia faz um humanoide crescer na hora: a altura dobra e o peso é multiplicado por 8, e a categoria de tamanho sobe uma. O alvo recebe +2 de bônus de tamanho na Força, -2 de penalidade de tamanho na Destreza (mínimo 1) e -1 nas jogadas de ataque e na CA pelo tamanho maior.' || char(10) || 'Um humanoide que fica Grande ocupa um espaço de 3 m e tem alcance natural de 3 m. O deslocamento não muda.' || char(10) || 'Se não houver espaço suficiente, a criatura cresce o máximo possível e pode fazer um teste de Força (com a Força aumentada) para romper o que a prende; se falhar, fica contida sem se ferir: a magia não serve para esmagar uma criatura fazendo-a crescer.' || char(10) || 'Todo o equipamento vestido ou carregado cresce junto. Armas corpo a corpo e projéteis afetados causam mais dano; outras propriedades mágicas não mudam. Um item aumentado que sai da posse da criatura (inclusive projéteis e armas de arremesso) volta na hora ao tamanho normal: armas de arremesso causam dano normal, e projéteis causam dano conforme o tamanho da arma que os disparou.' || char(10) || 'Vários efeitos mágicos que aumentam o tamanho não se acumulam.' || char(10) || 'Aumentar Pessoa contraria e dissipa Reduzir Pessoa.' || char(10) || 'Aumentar Pessoa pode se tornar permanente com a magia Permanência.' || char(10) || 'Componente Material: Uma pitada de ferro em pó.'
 WHERE ID = 271 AND MAGIA = 'Aumentar Pessoa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Capins, ervas, arbustos e até árvores se enroscam nas criaturas na área, ou nas que entrarem nela, prendendo-as e deixando-as enredadas. A criatura se solta e se move com metade do deslocamento usando uma ação de rodada completa para um teste de Força (CD 20) ou de Arte da Fuga (CD 20). Quem passa num teste de Reflexos não fica enredado, mas só atravessa a área com metade do deslocamento. A cada rodada, no seu turno, as plantas tentam de novo enredar todas as criaturas que evitaram ou escaparam delas.' || char(10) || 'Observação: os efeitos podem variar um pouco conforme a natureza das plantas.'
 WHERE ID = 273 AND MAGIA = 'Constrição';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Se tiver a atenção de um grupo de criaturas, você pode usar esta magia para encantá-las. Para conjurá-la, precisa falar ou cantar sem interrupção por 1 rodada completa. Depois disso, os afetados lhe dão atenção total, ignorando o que os cerca, e são tratados como tendo atitude amistosa enquanto a magia durar. Uma criatura de raça ou religião hostil à sua recebe +4 no teste de resistência.' || char(10) || 'Uma criatura de 4 DV ou mais ou com Sabedoria 16 ou mais continua ciente do que a cerca e fica com atitude indiferente; ela faz um novo teste se presenciar ações a que se opõe.' || char(10) || 'O efeito dura enquanto você falar ou cantar, até 1 hora. Os fascinados não fazem ações enquanto você fala ou canta e por 1d3 rodadas depois, enquanto comentam o assunto ou a apresentação. Quem entra na área durante a apresentação também precisa passar no teste ou fica fascinado. O discurso termina (mas o atraso de 1d3 rodadas ainda vale) se você perder a concentração ou fizer qualquer coisa além de falar ou cantar.' || char(10) || 'Se os não fascinados forem hostis ou inamistosos a você, podem fazer juntos um teste de Carisma para encerrar a magia com vaias e provocações, usando o bônus de Carisma do mais carismático do grupo (os outros podem ajudar). A vaia encerra a magia se o resultado superar o seu teste de Carisma. Só é permitido um desafio por uso da magia.' || char(10) || 'Se alguém da plateia for atacado ou sofrer outro ato claramente hostil, a magia termina, e os antigos fascinados ficam inamistosos com você na hora; os de 4 DV ou mais ou com Sabedoria 16 ou mais ficam hostis.'
 WHERE ID = 274 AND MAGIA = 'Fascinar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um campo mágico aparece ao seu redor, brilhando com uma explosão caótica de cores. Ele desvia flechas, raios e outros ataques à distância: cada ataque à distância contra você que exija jogada de ataque tem 20% de chance de falha (como camuflagem). Outros ataques que simplesmente funcionam à distância não são afetados.'
 WHERE ID = 275 AND MAGIA = 'Escudo Entrópico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Apagar remove escritas mágicas ou comuns de um pergaminho ou de uma ou duas páginas de papel, pergaminho ou superfície parecida. A magia remove Runas Explosivas, Símbolo de Proteção, Símbolo da Serpente Sépia ou Marca Arcana, mas não Escrita Ilusória nem magias de símbolo. Escrita não mágica é apagada automaticamente se você a tocar e ninguém mais a estiver segurando; senão, a chance é de 90%.' || char(10) || 'Escrita mágica precisa ser tocada, e você precisa passar num teste de nível de conjurador (1d20 + nível de conjurador) contra CD 15 (um 1 ou 2 natural sempre falha). Se falhar ao apagar Runas Explosivas, Símbolo de Proteção ou Símbolo da Serpente Sépia, você ativa a escrita sem querer.'
 WHERE ID = 276 AND MAGIA = 'Apagar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia aumenta o seu deslocamento terrestre base em 9 m (como bônus de melhoria). Não afeta outras formas de deslocamento, como escavar, escalar, voar ou nadar. Como todo efeito que aumenta o deslocamento, afeta a distância de salto (veja a perícia Saltar).'
 WHERE ID = 279 AND MAGIA = 'Recuo Acelerado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você traça runas místicas num livro, mapa, pergaminho ou objeto parecido com informações escritas. As runas detonam quando lidas, causando 6d6 pontos de dano de energia. Quem estiver junto às runas (perto o bastante para lê-las) sofre o dano total sem teste de resistência; qualquer outra criatura a até 3 m tem direito a um teste de Reflexos para metade do dano. O objeto onde as runas foram escritas também sofre o dano total (sem teste).' || char(10) || 'Você e os personagens que você instruir podem ler a escrita protegida sem disparar as runas, e você pode removê-las quando quiser. Outra criatura pode removê-las com Dissipar Magia ou Apagar bem-sucedidos, mas tentar e falhar dispara a explosão.' || char(10) || 'Observação: armadilhas mágicas como esta são difíceis de detectar e desarmar. Só um ladino pode usar Procurar para achar as runas e Operar Mecanismo para desarmá-las, com CD 25 + nível da magia (28 para Runas Explosivas).'
 WHERE ID = 280 AND MAGIA = 'Runas Explosivas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um brilho pálido envolve e contorna os alvos, que emitem luz como velas. As criaturas contornadas não recebem a camuflagem normalmente dada por escuridão (embora uma escuridão mágica de 2º nível ou mais funcione normalmente), Nublar, Deslocamento, Invisibilidade ou efeitos parecidos. A luz é fraca demais para afetar mortos-vivos ou criaturas das trevas vulneráveis à luz. O fogo das fadas pode ser azul, verde ou violeta, à sua escolha, e não causa mal nenhum aos objetos ou criaturas contornados.'
 WHERE ID = 283 AND MAGIA = 'Fogo das Fadas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você usa o poder da não vida para ganhar uma capacidade limitada de evitar a morte. Enquanto a magia durar, você tem pontos de vida temporários iguais a 1d10 +1 por nível de conjurador (máximo +10).' || char(10) || 'Componente Material: Um pouco de álcool ou aguardente, com que você traça certos sinais no corpo durante a conjuração; os sinais ficam invisíveis quando o álcool evapora.'
 WHERE ID = 284 AND MAGIA = 'Vitalidade Ilusória';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um cone invisível de terror deixa cada criatura viva na área em pânico, a menos que ela passe num teste de Vontade. Encurralada, uma criatura em pânico fica encolhida de medo. Se passar no teste, fica abalada por 1 rodada.' || char(10) || 'Componente Material: O coração de uma galinha ou uma pena branca.'
 WHERE ID = 286 AND MAGIA = 'Medo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'As criaturas ou objetos afetados caem devagar. Queda Suave muda na hora a velocidade de queda para apenas 18 m por rodada (como o fim de uma queda de poucos metros), e os alvos não sofrem dano ao pousar enquanto a magia durar. Quando a duração acaba, a queda volta ao ritmo normal.' || char(10) || 'A magia afeta uma ou mais criaturas Médias ou menores (com o equipamento e os objetos carregados até a carga máxima de cada uma) ou objetos, ou o equivalente em criaturas maiores: uma criatura ou objeto Grande conta como dois Médios, um Enorme como dois Grandes e assim por diante.' || char(10) || 'Você conjura a magia com uma palavra instantânea, rápido o bastante para se salvar de uma queda inesperada. Conjurá-la é uma ação livre, como uma magia acelerada, e conta no limite normal de uma magia acelerada por rodada. Pode até conjurá-la fora do seu turno.' || char(10) || 'A magia não tem efeito especial em armas de ataque à distância, a menos que estejam caindo de muito alto. Um objeto em queda afetado causa metade do dano normal pelo peso, sem bônus pela altura.' || char(10) || 'Queda Suave só funciona em objetos em queda livre: não afeta um golpe de espada nem uma criatura em investida ou em voo.'
 WHERE ID = 287 AND MAGIA = 'Queda Suave';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você recebe uma intuição sobre o funcionamento de armadilhas. Pode usar Procurar para encontrar armadilhas como um ladino e recebe bônus de intuição igual à metade do seu nível de conjurador (máximo +10) nos testes de Procurar para achar armadilhas enquanto a magia durar.' || char(10) || 'A magia não dá nenhuma capacidade de desarmar as armadilhas encontradas.'
 WHERE ID = 290 AND MAGIA = 'Encontrar Armadilhas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Armadilha de Fogo cria uma explosão de fogo quando um intruso abre o item protegido. Protege qualquer objeto que possa ser aberto e fechado.' || char(10) || 'Ao conjurar, você escolhe um ponto do objeto como centro da magia. Quando alguém que não seja você o abre, uma explosão de fogo enche um raio de 1,5 m ao redor desse ponto. As chamas causam 1d4 pontos de dano de fogo +1 por nível de conjurador (máximo +20). O item protegido não é danificado pela explosão.' || char(10) || 'Um item com a armadilha não pode receber uma segunda magia de fechamento ou proteção.' || char(10) || 'Arrombar não contorna a armadilha. Um Dissipar Magia malsucedido não a detona.' || char(10) || 'Debaixo d''água, a proteção causa metade do dano e cria uma grande nuvem de vapor.' || char(10) || 'Você pode usar o objeto sem descarregar a magia, assim como qualquer pessoa sintonizada com ele na conjuração (em geral, por uma senha que você pode partilhar com os amigos).' || char(10) || 'Observação: armadilhas mágicas como esta são difíceis de detectar e desarmar. Só um ladino pode usar Procurar para encontrá-la e Operar Mecanismo para desarmá-la, com CD 25 + nível da magia (CD 27 na versão do druida, 29 na arcana).' || char(10) || 'Componente Material: 250 g de pó de ouro (25 PO) espalhados sobre o objeto protegido.'
 WHERE ID = 295 AND MAGIA = 'Armadilha de Fogo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você transforma munição (flechas, virotes, shuriken, pedras) em projéteis flamejantes. Cada munição causa +1d6 pontos de dano de fogo ao alvo atingido. Um projétil flamejante incendeia facilmente um objeto ou estrutura inflamável, mas não incendeia a criatura atingida.' || char(10) || 'Componente Material: Uma gota de óleo e uma lasquinha de pederneira.'
 WHERE ID = 297 AND MAGIA = 'Flecha Flamejante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um raio de fogo incandescente de 90 cm sai da sua mão, e você o empunha como uma cimitarra. Os ataques com a lâmina flamejante são ataques de toque corpo a corpo e causam 1d8 pontos de dano de fogo +1 a cada dois níveis de conjurador (máximo +10). Como a lâmina é imaterial, o modificador de Força não se soma ao dano. A lâmina incendeia materiais combustíveis, como pergaminho, palha, gravetos secos e tecido.' || char(10) || 'A magia não funciona debaixo d''água.'
 WHERE ID = 298 AND MAGIA = 'Lâmina Flamejante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um globo de fogo rola na direção que você apontar e queima o que atinge. Ele se move 9 m por rodada e, nesse movimento, pode subir ou saltar até 9 m para atingir um alvo. Se entrar no espaço de uma criatura, para naquela rodada e causa 2d6 pontos de dano de fogo a ela (um teste de Reflexos anula). Rola por cima de barreiras com menos de 1,2 m de altura, incendeia substâncias inflamáveis que toca e ilumina como uma tocha.' || char(10) || 'A esfera se move enquanto você a dirige ativamente (uma ação de movimento sua); senão, fica parada queimando. Pode ser apagada por qualquer meio que apague um fogo normal do mesmo tamanho. A superfície é esponjosa e macia, então só causa dano pelas chamas; não empurra criaturas que resistem nem derruba obstáculos grandes. A esfera some se passar do alcance da magia.' || char(10) || 'Componente Material: Um pouco de sebo, uma pitada de enxofre e um pouco de ferro em pó (somente conjuradores arcanos).'
 WHERE ID = 300 AND MAGIA = 'Esfera Flamejante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Este truque cria uma explosão de luz. Se você fizer a luz explodir bem na frente de uma criatura, ela fica ofuscada por 1 minuto, a menos que passe num teste de resistência de Fortitude. Criaturas sem visão e criaturas já ofuscadas não são afetadas.'
 WHERE ID = 301 AND MAGIA = 'Clarão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você cria um plano circular de energia, levemente côncavo, que o segue e carrega cargas para você. O disco tem 90 cm de diâmetro e 2,5 cm de profundidade no centro e suporta 50 kg por nível de conjurador (ou 8 litros de líquido). Flutua sempre a cerca de 90 cm do chão, nivelado, movendo-se na horizontal dentro do alcance, acompanhando você no máximo com o seu deslocamento normal por rodada. Se não receber outra ordem, mantém uma distância constante de 1,5 m de você. O disco some quando a duração acaba, quando você sai do alcance ou quando tenta levá-lo a mais de 90 cm da superfície abaixo dele; o que ele carregava cai nessa superfície.' || char(10) || 'Componente Material: Uma gota de mercúrio.'
 WHERE ID = 304 AND MAGIA = 'Disco Flutuante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um banco de névoa se espalha a partir do ponto que você escolher. A névoa bloqueia toda a visão, inclusive a visão no escuro, além de 1,5 m. Uma criatura a até 1,5 m tem camuflagem (20% de chance de falha); as mais distantes têm camuflagem total (50% de chance de falha, e o atacante não pode usar a visão para localizar o alvo).' || char(10) || 'Um vento moderado (18 km/h ou mais) dispersa a névoa em 4 rodadas; um vento forte (35 km/h ou mais), em 1 rodada.' || char(10) || 'A magia não funciona debaixo d''água.'
 WHERE ID = 305 AND MAGIA = 'Névoa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A criatura transmutada fica mais esperta. A magia concede +4 de bônus de melhoria na Inteligência, com os benefícios habituais nos testes de perícias baseadas em Inteligência e nos outros usos do modificador de Inteligência. Magos (e outros conjuradores que dependem de Inteligência) não ganham magias adicionais pela Inteligência aumentada, mas a CD dos testes contra as magias que conjuram sob o efeito aumenta. A magia não dá pontos de perícia extras.' || char(10) || 'Componente Material: Alguns pelos ou uma pitada de excremento de raposa (somente conjuradores arcanos).'
 WHERE ID = 310 AND MAGIA = 'Astúcia da Raposa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O alvo e todo o seu equipamento ficam sem substância, enevoados e translúcidos. A armadura material (inclusive a natural) fica inútil, mas o tamanho, a Destreza, os bônus de deflexão e os bônus de armadura de efeitos de energia continuam valendo. O alvo recebe redução de dano 10/mágica e fica imune a veneno e a sucessos decisivos. Em forma gasosa, não pode atacar nem conjurar magias com componentes verbais, somáticos, materiais ou de foco (o que não impede certas magias preparadas com Magia Silenciosa, Magia sem Gestos e Dispensar Componentes Materiais). Também perde as habilidades sobrenaturais. Se tiver uma magia de toque pronta para usar, ela se descarrega sem efeito quando a forma gasosa começa.' || char(10) || 'Uma criatura gasosa não pode correr, mas voa com deslocamento de 3 m (manobrabilidade perfeita). Passa por furos pequenos ou aberturas estreitas, até simples rachaduras, com tudo o que veste ou segura, enquanto a magia durar. Fica sujeita aos efeitos do vento e não pode entrar em água ou outro líquido. Também não pode manipular objetos nem ativar itens, mesmo os que leva consigo; itens de efeito contínuo continuam ativos, embora às vezes sem utilidade.' || char(10) || 'Componente Material: Um pedaço de gaze e um fio de fumaça (somente conjuradores arcanos).'
 WHERE ID = 315 AND MAGIA = 'Forma Gasosa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Uma missão menor impõe a uma criatura uma ordem mágica para cumprir algum serviço ou se abster de alguma ação ou conduta, como você quiser. A criatura precisa ter 7 Dados de Vida ou menos e conseguir entender você. A missão não pode obrigar a criatura a se matar nem a fazer algo que resulte em morte certa, mas pode impor quase qualquer outra conduta.' || char(10) || 'A criatura precisa seguir as instruções até cumprir a missão, não importa quanto tempo leve. Se as instruções forem uma tarefa sem fim que ela não consiga concluir pelas próprias ações, a magia dura no máximo um dia por nível de conjurador. Um alvo esperto pode contornar algumas instruções.' || char(10) || 'Se for impedido de obedecer por 24 horas, o alvo sofre -2 em cada valor de habilidade, e mais -2 a cada dia, até -8 no total; nenhum valor cai abaixo de 1 por isso. As penalidades somem 24 horas depois que ele volta a obedecer.' || char(10) || 'A missão menor (e todas as penalidades) pode ser encerrada por Romper Encantamento, Desejo Restrito, Remover Maldição, Milagre ou Desejo. Dissipar Magia não a afeta.'
 WHERE ID = 318 AND MAGIA = 'Missão Menor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você preserva os restos de uma criatura morta para que não se decomponham, o que estende o prazo para trazê-la de volta à vida (veja Reviver os Mortos): os dias sob o efeito da magia não contam nesse prazo. A magia também torna mais agradável transportar um companheiro caído.' || char(10) || 'Funciona também em partes do corpo cortadas e afins.' || char(10) || 'Componente Material: Uma pitada de sal e uma peça de cobre para cada olho que o cadáver tem (ou tinha) (somente conjuradores arcanos).'
 WHERE ID = 319 AND MAGIA = 'Repouso Tranquilo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia cria um som que aumenta, diminui, se aproxima ou fica num lugar fixo. Você escolhe o tipo de som ao conjurar e não pode mudar sua natureza depois.' || char(10) || 'O volume depende do seu nível: até o barulho de quatro humanos normais por nível de conjurador (máximo de vinte humanos). Assim, dá para criar sons de conversa, canto, gritos, passos, marcha ou corrida. O som pode ser praticamente de qualquer tipo dentro desse limite. Uma horda de ratos correndo e guinchando equivale a oito humanos correndo e gritando; um leão rugindo, a dezesseis humanos; um tigre atroz rugindo, a vinte humanos.' || char(10) || 'Som Fantasma pode reforçar a eficácia de uma Imagem Silenciosa.' || char(10) || 'Som Fantasma pode se tornar permanente com a magia Permanência.' || char(10) || 'Componente Material: Um pouco de lã ou uma bolinha de cera.'
 WHERE ID = 320 AND MAGIA = 'Som Fantasma';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Cheio de energia negativa, você pode paralisar um único humanoide vivo pela duração da magia com um ataque de toque corpo a corpo bem-sucedido.' || char(10) || 'Além disso, o alvo paralisado exala um fedor de carniça que deixa enjoadas todas as criaturas vivas (exceto você) numa dispersão de 3 m de raio (Fortitude anula). Neutralizar Venenos remove o efeito de uma criatura enjoada, e criaturas imunes a veneno não são afetadas pelo fedor.' || char(10) || 'Componente Material: Um retalho de roupa usada por um carniçal ou uma pitada de terra do covil de um carniçal.'
 WHERE ID = 321 AND MAGIA = 'Toque do Carniçal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Sua fala fica fluente e mais convincente. Você recebe +30 nos testes de Blefar feitos para convencer alguém de que diz a verdade (o bônus não vale para outros usos de Blefar, como fintar em combate, criar uma distração para se esconder ou passar uma mensagem oculta por insinuação).' || char(10) || 'Se um efeito mágico que detectaria suas mentiras ou o obrigaria a falar a verdade for usado contra você, quem o usa precisa passar num teste de nível de conjurador (1d20 + nível de conjurador) contra CD 15 + seu nível de conjurador; se falhar, o efeito não detecta suas mentiras nem o obriga a falar só a verdade.'
 WHERE ID = 323 AND MAGIA = 'Lábia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Uma nuvem de partículas douradas cobre tudo e todos na área, cegando as criaturas e contornando as coisas invisíveis enquanto a magia durar. Todos na área ficam cobertos pela poeira, que não pode ser removida e continua brilhando até sumir.' || char(10) || 'Uma criatura coberta pela poeira sofre -40 nos testes de Esconder-se.' || char(10) || 'Componente Material: Mica moída.'
 WHERE ID = 324 AND MAGIA = 'Poeira Ofuscante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta inscrição poderosa fere quem entra, passa ou abre a área ou o objeto protegido. Um Símbolo de Proteção pode guardar uma ponte ou passagem, proteger um portal, armar um baú ou caixa e assim por diante.' || char(10) || 'Você define as condições: em geral, qualquer criatura que entre na área ou abra o objeto sem dizer a senha (definida ao conjurar) sofre a magia guardada. Em vez da senha, ou além dela, os símbolos podem ser ajustados por características físicas (como altura ou peso), pelo tipo, subtipo ou espécie da criatura, pelo bem, mal, ordem ou caos, ou para deixar passar os da sua religião. Não podem ser ajustados por classe, Dados de Vida ou nível. Respondem normalmente a criaturas invisíveis, mas não são disparados por quem passa por eles no Plano Etéreo. Não é possível pôr vários símbolos na mesma área, mas cada gaveta de um armário com três gavetas pode ser protegida à parte.' || char(10) || 'Ao conjurar, você tece um traçado de linhas levemente brilhantes ao redor do sinal de proteção, que pode ter qualquer forma dentro da área total permitida. Quando a magia se completa, o símbolo e o traçado ficam quase invisíveis.' || char(10) || 'Os símbolos não podem ser afetados nem contornados por sondagens físicas ou mágicas, mas podem ser dissipados. Ilusão Enganosa, Metamorfose, Indetectável e efeitos mágicos parecidos podem enganar um símbolo, mas disfarces não mágicos não. Ler Magias permite identificar um Símbolo de Proteção com um teste de Identificar Magia (CD 13); identificá-lo não o descarrega e revela a natureza básica dele (versão, tipo de dano, magia guardada).' || char(10) || 'Observação: armadilhas mágicas como esta são difíceis de detectar e desarmar. Só um ladino pode usar Procurar para achar o símbolo e Operar Mecanismo para desarmá-lo, com CD 25 + nível da magia (28 para Símbolo de Proteção).' || char(10) || 'Conforme a versão escolhida, o símbolo explode no intruso ou ativa uma magia.' || char(10) || 'Símbolo explosivo: causa 1d8 pontos de dano a cada dois níveis de conjurador (máximo 5d8) ao intruso e a todos a até 1,5 m dele. O dano é de ácido, eletricidade, fogo, frio ou sônico, à escolha do conjurador ao conjurar. Cada criatura afetada pode fazer um teste de Reflexos para sofrer metade do dano. Resistência à magia se aplica.' || char(10) || 'Símbolo de magia: guarda qualquer magia nociva de 3º nível ou menor que você conheça, com todas as características dependentes de nível baseadas no seu nível de conjurador ao conjurar o símbolo. Se a magia tiver um alvo, ele é o intruso; se tiver uma área ou efeito amorfo, a área se centra no intruso; se invocar criaturas, elas aparecem o mais perto possível do intruso e atacam. Testes de resistência e resistência à magia funcionam normalmente, mas a CD se baseia no nível da magia guardada.' || char(10) || 'Componente Material: Você traça o símbolo com incenso, antes salpicado com pó de diamante de pelo menos 200 PO.'
 WHERE ID = 327 AND MAGIA = 'Símbolo de Proteção';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Conjurada sobre um punhado de frutinhas recém-colhidas, a magia torna 2d4 delas mágicas. Você (e qualquer outro druida de 3º nível ou mais) sabe na hora quais foram afetadas. Cada fruta transmutada alimenta como uma refeição normal para uma criatura Média e cura 1 ponto de dano ao ser comida, até o máximo de 8 pontos curados assim a cada 24 horas.'
 WHERE ID = 329 AND MAGIA = 'Bom Fruto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia enche os alvos de uma esperança poderosa. Cada criatura afetada recebe +2 de bônus de moral nos testes de resistência, jogadas de ataque, testes de habilidade, testes de perícia e jogadas de dano com armas.' || char(10) || 'Boa Esperança contraria e dissipa Desespero Esmagador.'
 WHERE ID = 330 AND MAGIA = 'Boa Esperança';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A magia cobre uma superfície sólida com uma camada de graxa escorregadia. Toda criatura na área quando a magia é conjurada precisa passar num teste de Reflexos ou cai; o teste se repete no seu turno a cada rodada em que a criatura continuar na área. Uma criatura pode andar na área ou atravessá-la com metade do deslocamento com um teste de Equilíbrio (CD 10): se falhar, não se move naquela rodada (e precisa de um teste de Reflexos para não cair); se falhar por 5 ou mais, cai (veja a perícia Equilíbrio).' || char(10) || 'A magia também pode cobrir um item de graxa. Objetos materiais fora de uso são sempre afetados; um objeto empunhado ou usado por uma criatura tem direito a um teste de Reflexos. Se falhar no primeiro teste, a criatura larga o item na hora, e precisa de um teste a cada rodada em que tentar pegá-lo ou usá-lo. Quem veste armadura ou roupa engraxada recebe +10 de bônus de circunstância nos testes de Arte da Fuga e nos testes de agarrar para resistir ou escapar de uma manobra de agarrar ou de uma imobilização.' || char(10) || 'Componente Material: Um pedaço de torresmo ou de manteiga.'
 WHERE ID = 332 AND MAGIA = 'Área Escorregadia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia dá ao alvo um toque de orientação divina: ele recebe +1 de bônus de competência numa única jogada de ataque, teste de resistência ou teste de perícia, e precisa decidir usá-lo antes da jogada.'
 WHERE ID = 334 AND MAGIA = 'Orientação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia cria uma rajada de ar violenta (cerca de 80 km/h) que parte de você e afeta todas as criaturas no caminho.' || char(10) || 'Uma criatura Miúda ou menor no chão é derrubada e rola 1d4 × 3 m, sofrendo 1d4 pontos de dano não letal a cada 3 m; em voo, é empurrada 2d6 × 3 m para trás e sofre 2d6 pontos de dano não letal pelos golpes e solavancos.' || char(10) || 'Criaturas Pequenas são derrubadas pela força do vento ou, em voo, empurradas 1d6 × 3 m para trás.' || char(10) || 'Criaturas Médias não conseguem avançar contra o vento ou, em voo, são empurradas 1d6 × 1,5 m para trás.' || char(10) || 'Criaturas Grandes ou maiores se movem normalmente.' || char(10) || 'A rajada não move uma criatura além do limite do alcance.' || char(10) || 'Toda criatura na área, de qualquer tamanho, sofre -4 nos ataques à distância e nos testes de Ouvir.' || char(10) || 'A força da rajada apaga automaticamente velas, tochas e chamas desprotegidas parecidas. Chamas protegidas, como as de lanternas, dançam loucamente e têm 50% de chance de se apagar.' || char(10) || 'Além disso, a rajada faz tudo o que se espera de uma ventania súbita: levanta uma nuvem cortante de areia ou poeira, atiça um incêndio grande, derruba toldos ou tapeçarias delicadas, adorna um barco pequeno e leva gases ou vapores até o limite do alcance.' || char(10) || 'Lufada de Vento pode se tornar permanente com a magia Permanência.'
 WHERE ID = 335 AND MAGIA = 'Lufada de Vento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia imobiliza até três mortos-vivos. Um morto-vivo sem inteligência não tem teste de resistência; um inteligente tem. Se funcionar, o morto-vivo fica imóvel pela duração da magia (como Imobilizar Pessoa numa criatura viva). O efeito termina se os mortos-vivos parados forem atacados ou sofrerem dano.' || char(10) || 'Componente Material: Uma pitada de enxofre e alho em pó.'
 WHERE ID = 338 AND MAGIA = 'Paralisar Mortos-Vivos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Cura Completa, mas só afeta a montaria especial do paladino (em geral, um cavalo de guerra).'
 WHERE ID = 343 AND MAGIA = 'Curar Montaria';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esquentar Metal deixa o metal extremamente quente. Metal não mágico e desacompanhado não tem teste de resistência; metal mágico tem. Um item em posse de uma criatura usa o bônus de resistência dela, a menos que o do item seja maior.' || char(10) || 'Uma criatura sofre dano de fogo se o seu equipamento for aquecido: dano total se a armadura for afetada ou se estiver segurando, tocando, vestindo ou carregando metal que pese um quinto do seu peso; dano mínimo (1 ou 2 pontos; veja a tabela) se não vestir armadura de metal e o metal que carrega pesar menos de um quinto do seu peso.' || char(10) || 'Na primeira rodada, o metal fica morno e desconfortável ao toque, mas não causa dano; o mesmo vale para a última rodada. Na segunda (e na penúltima), o calor intenso causa dor e dano. Na terceira, quarta e quinta rodadas, o metal fica escaldante e causa mais dano:' || char(10) || 'Rodada | Temperatura do metal | Dano' || char(10) || '1 | Morno | Nenhum' || char(10) || '2 | Quente | 1d4 pontos' || char(10) || '3-5 | Escaldante | 2d4 pontos' || char(10) || '6 | Quente | 1d4 pontos' || char(10) || '7 | Morno | Nenhum' || char(10) || 'Frio intenso o bastante para ferir a criatura anula o dano de fogo da magia (e vice-versa), ponto por ponto. Debaixo d''água, a magia causa metade do dano e ferve a água ao redor.' || char(10) || 'Esquentar Metal contraria e dissipa Congelar Metal.'
 WHERE ID = 344 AND MAGIA = 'Esquentar Metal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você cria a imagem fantasmagórica de uma mão e a envia para encontrar uma criatura a até 8 km. A mão acena para a criatura e a traz até você, se ela quiser segui-la.' || char(10) || 'Ao conjurar a magia, a mão aparece à sua frente, e você indica uma pessoa (ou qualquer criatura) por descrição física, que pode incluir raça, sexo e aparência, mas não fatores ambíguos como nível, tendência ou classe. Terminada a descrição, a mão parte em busca de um alvo que se encaixe nela. O tempo que leva depende da distância:' || char(10) || 'Distância | Tempo para localizar' || char(10) || '30 m ou menos | 1 rodada' || char(10) || '300 m | 1 minuto' || char(10) || '1,5 km | 10 minutos' || char(10) || '3 km | 1 hora' || char(10) || '4,5 km | 2 horas' || char(10) || '6 km | 3 horas' || char(10) || '8 km | 4 horas' || char(10) || 'Ao localizar o alvo, a mão acena para que ele a siga. Se ele seguir, a mão aponta na sua direção, indicando o caminho viável mais direto, flutuando 3 m à frente dele, a até 72 m por rodada. Quando o leva até você, a mão desaparece.' || char(10) || 'O alvo não é obrigado a seguir a mão nem a agir de algum modo com você. Se não seguir, a mão continua acenando pela duração da magia e depois some. Se a magia acabar com o alvo a caminho, a mão some, e ele precisa se virar para encontrá-lo.' || char(10) || 'Se mais de uma criatura num raio de 8 km se encaixar na descrição, a mão localiza a mais próxima; se ela recusar, a mão não procura outra.' || char(10) || 'Se, depois de 4 horas de busca, a mão não achar ninguém que se encaixe na descrição a até 8 km, volta para você, mostra a palma aberta (indicando que não achou) e some.' || char(10) || 'A mão fantasmagórica não tem forma física e é invisível para todos, exceto você e o possível alvo. Não luta nem faz outra tarefa além de localizar o alvo e trazê-lo. Não atravessa objetos sólidos, mas passa por fendas e rachaduras pequenas, e não se afasta mais de 8 km do ponto onde surgiu.'
 WHERE ID = 345 AND MAGIA = 'Mão Auxiliadora';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia enche uma criatura de grande bravura e moral em combate: ela recebe +2 de bônus de moral nas jogadas de ataque, nos testes de resistência e nos testes de perícia.'
 WHERE ID = 347 AND MAGIA = 'Heroísmo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Animais não conseguem ver, ouvir nem farejar as criaturas protegidas. Nem capacidades sensoriais extraordinárias ou sobrenaturais, como sentido cego, percepção às cegas, faro e sentido sísmico, as detectam ou localizam. Os animais simplesmente agem como se elas não estivessem ali. Se uma criatura protegida tocar um animal ou atacar qualquer criatura, mesmo com uma magia, a magia termina para todos os alvos.'
 WHERE ID = 349 AND MAGIA = 'Esconder-se dos Animais';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Mortos-vivos não conseguem ver, ouvir nem farejar as criaturas protegidas. Nem capacidades sensoriais extraordinárias ou sobrenaturais, como sentido cego, percepção às cegas, faro e sentido sísmico, as detectam ou localizam. Mortos-vivos sem inteligência são afetados automaticamente e agem como se elas não estivessem ali. Um morto-vivo inteligente faz um único teste de Vontade; se falhar, não vê nenhuma das criaturas protegidas, mas, se tiver motivo para crer que há oponentes invisíveis, pode tentar encontrá-los ou golpeá-los. Se uma criatura protegida tentar expulsar ou comandar mortos-vivos, tocar um morto-vivo ou atacar qualquer criatura (mesmo com uma magia), a magia termina para todos os alvos.'
 WHERE ID = 350 AND MAGIA = 'Esconder-se dos Mortos-Vivos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia aflige o alvo com um riso incontrolável: ele cai caído em gargalhadas frenéticas e não pode fazer ações enquanto ri, mas não é considerado indefeso. Quando a magia acaba, age normalmente.' || char(10) || 'Criaturas de Inteligência 2 ou menos não são afetadas. Uma criatura de tipo diferente do conjurador recebe +4 no teste de resistência, porque o humor não se "traduz" bem.' || char(10) || 'Componente Material: Tortinhas minúsculas atiradas no alvo e uma pena agitada no ar.'
 WHERE ID = 351 AND MAGIA = 'Riso Histérico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Imobilizar Pessoa, mas afeta um animal em vez de um humanoide.'
 WHERE ID = 352 AND MAGIA = 'Imobilizar Animal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O alvo fica paralisado e congelado no lugar. Continua consciente e respira normalmente, mas não pode fazer nenhuma ação, nem falar. A cada rodada, no seu turno, pode fazer um novo teste de resistência para encerrar o efeito (uma ação de rodada completa que não provoca ataques de oportunidade).' || char(10) || 'Uma criatura alada paralisada não bate as asas e cai; um nadador não nada e pode se afogar.' || char(10) || 'Foco: Um pedaço pequeno e reto de ferro (somente conjuradores arcanos).'
 WHERE ID = 355 AND MAGIA = 'Imobilizar Pessoa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia mantém fechada uma porta, portão, janela ou veneziana de madeira, metal ou pedra, como se estivesse bem fechada e trancada normalmente. Arrombar ou um Dissipar Magia bem-sucedido anulam a magia.' || char(10) || 'Some 5 à CD normal para forçar a abertura de um portal afetado.'
 WHERE ID = 357 AND MAGIA = 'Trancar Portal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um padrão retorcido de cores sutis e cambiantes se entrelaça no ar, fascinando as criaturas dentro dele. Role 2d4 e some seu nível de conjurador (máximo 10) para o total de Dados de Vida afetados. As criaturas com menos DV são afetadas primeiro e, entre as de mesmos DV, as mais próximas do ponto de origem. DV insuficientes para afetar uma criatura são desperdiçados. As criaturas afetadas ficam fascinadas pelo padrão. Criaturas sem visão não são afetadas.' || char(10) || 'Um mago ou feiticeiro não precisa emitir som para conjurar a magia, mas um bardo precisa cantar, tocar ou recitar uma rima como componente verbal.' || char(10) || 'Componente Material: Um incenso aceso ou um bastão de cristal cheio de material fosforescente.'
 WHERE ID = 363 AND MAGIA = 'Padrão Hipnótico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Seus gestos e seu canto monótono fascinam as criaturas próximas, que param e ficam olhando para você. Você pode aproveitar essa atenção para tornar suas sugestões e pedidos mais convincentes. Role 2d4 para saber quantos Dados de Vida de criaturas são afetados; as de menos DV são afetadas primeiro. Só são afetadas as criaturas que podem ver ou ouvir você, mas não precisam entendê-lo para ficar fascinadas.' || char(10) || 'Em combate, cada alvo recebe +2 no teste de resistência. Se a magia afetar uma única criatura fora de combate, o teste sofre -2.' || char(10) || 'Enquanto fascinado, o alvo reage como se a atitude dele fosse dois passos mais amistosa, o que permite fazer um único pedido à criatura afetada (se você puder se comunicar com ela). O pedido precisa ser breve e razoável. Mesmo depois que a magia acaba, a criatura mantém a nova atitude, mas só em relação àquele pedido.' || char(10) || 'Quem falha no teste de resistência não se lembra de ter sido enfeitiçado.'
 WHERE ID = 364 AND MAGIA = 'Hipnotismo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A magia revela todas as propriedades mágicas de um único item mágico, inclusive como ativá-las (se for o caso) e quantas cargas restam (se houver).' || char(10) || 'Identificação não funciona em artefatos.' || char(10) || 'Componente Material: Uma pérola de pelo menos 100 PO, esmagada e misturada em vinho com uma pena de coruja; a infusão precisa ser bebida antes da conjuração (somente conjuradores arcanos).'
 WHERE ID = 366 AND MAGIA = 'Identificação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você escreve instruções ou outras informações em pergaminho, papel ou outro material adequado. A escrita parece uma forma de escrita estrangeira ou mágica. Só a pessoa (ou pessoas) indicada por você ao conjurar consegue lê-la; para qualquer outro, é ininteligível, embora um ilusionista a reconheça como Escrita Ilusória.' || char(10) || 'Uma criatura não autorizada que tente ler a escrita dispara um potente efeito ilusório e precisa fazer um teste de resistência. Se passar, desvia o olhar com uma leve sensação de desorientação. Se falhar, fica sujeita a uma sugestão implantada por você na escrita ao conjurá-la, que dura só 30 minutos ("feche o livro e vá embora", "esqueça que o livro existe" e afins). Se Dissipar Magia funcionar, a escrita e a mensagem secreta somem. A mensagem oculta pode ser lida combinando Visão da Verdade com Ler Magias ou Compreender Idiomas.' || char(10) || 'O tempo de execução depende do tamanho da mensagem, mas é sempre de pelo menos 1 minuto.' || char(10) || 'Componente Material: Uma tinta à base de chumbo (de pelo menos 50 PO).'
 WHERE ID = 367 AND MAGIA = 'Escrita Ilusória';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Ao tocar uma criatura com a mão, você canaliza energia negativa que causa 1d8 pontos de dano +1 ponto por nível de conjurador (máximo +5).' || char(10) || 'Como os mortos-vivos são movidos por energia negativa, a magia cura neles a mesma quantidade de dano em vez de feri-los.'
 WHERE ID = 377 AND MAGIA = 'Infligir Ferimentos Leves';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Infligir Ferimentos Leves, mas causa 1 ponto de dano, e um teste de Vontade anula o dano em vez de reduzi-lo à metade.'
 WHERE ID = 379 AND MAGIA = 'Infligir Ferimentos Mínimos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Infligir Ferimentos Leves, mas causa 2d8 pontos de dano +1 ponto por nível de conjurador (máximo +10).'
 WHERE ID = 380 AND MAGIA = 'Infligir Ferimentos Moderados';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Infligir Ferimentos Leves, mas causa 3d8 pontos de dano +1 ponto por nível de conjurador (máximo +15).'
 WHERE ID = 382 AND MAGIA = 'Infligir Ferimentos Graves';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você se cerca de uma esfera de poder com raio de 1,5 m por nível de conjurador, que anula todas as formas de invisibilidade. Tudo o que estiver invisível fica visível dentro da área.'
 WHERE ID = 391 AND MAGIA = 'Expurgar Invisibilidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Invisibilidade, mas torna invisíveis todas as criaturas a até 3 m do alvo. O centro do efeito se move com o alvo.' || char(10) || 'Os afetados veem uns aos outros e a si mesmos como se não estivessem sob a magia. Uma criatura afetada que sai da área fica visível, mas as que entram depois da conjuração não ficam invisíveis. Uma criatura afetada (exceto o alvo) que ataca anula a invisibilidade só para si; se o alvo atacar, a esfera de invisibilidade termina.'
 WHERE ID = 392 AND MAGIA = 'Esfera de Invisibilidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O alvo recebe +10 de bônus de melhoria nos testes de Saltar; o bônus passa a +20 no nível de conjurador 5 e a +30 (o máximo) no nível de conjurador 9.' || char(10) || 'Componente Material: A pata traseira de um gafanhoto, que você quebra ao conjurar a magia.'
 WHERE ID = 396 AND MAGIA = 'Salto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia deixa uma arma magicamente afiada, melhorando a capacidade de acertar golpes decisivos: a margem de ameaça da arma dobra. Uma margem de 20 vira 19-20; 19-20 vira 17-20; e 18-20 vira 15-20. Só pode ser conjurada em armas perfurantes ou cortantes. Em flechas ou virotes, o efeito termina depois de um uso, acertando ou não o alvo (shuriken contam como flechas, e não como armas de arremesso, para esta magia).' || char(10) || 'Vários efeitos que aumentam a margem de ameaça de uma arma (como esta magia e o talento Sucesso Decisivo Aprimorado) não se acumulam. Não pode ser conjurada numa arma natural, como uma garra.'
 WHERE ID = 397 AND MAGIA = 'Lâmina Afiada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Arrombar abre portas emperradas, barradas, trancadas, mantidas fechadas por magia ou com Tranca Arcana. Abre portas secretas e caixas ou baús trancados ou com abertura secreta, e solta soldas, grilhões ou correntes (desde que sirvam para manter algo fechado). Numa porta com Tranca Arcana, não remove a tranca, só suspende o efeito por 10 minutos; nos outros casos, a porta não se tranca nem emperra de novo sozinha. Não ergue portões barrados nem obstáculos parecidos (como uma grade levadiça), nem afeta cordas, cipós e afins. O efeito é limitado pela área, e cada magia desfaz até dois meios de impedir a saída.'
 WHERE ID = 398 AND MAGIA = 'Arrombar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você sabe na hora em que direção fica o norte a partir de onde está. A magia funciona em qualquer ambiente onde exista um norte, mas pode não funcionar em outros planos. A informação é correta no momento da conjuração, mas você pode se perder de novo logo depois se não achar um ponto de referência externo para manter a direção.'
 WHERE ID = 399 AND MAGIA = 'Conhecer Direção';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Levitação permite mover a si mesmo, outra criatura ou um objeto para cima e para baixo como quiser. A criatura precisa aceitar ser levitada, e o objeto precisa estar desacompanhado ou em posse de uma criatura que aceite. Você dirige mentalmente o alvo para subir ou descer até 6 m por rodada, com uma ação de movimento. Não pode movê-lo na horizontal, mas ele pode, por exemplo, se agarrar à face de um penhasco ou empurrar o teto para se deslocar de lado (em geral, com metade do deslocamento terrestre base).' || char(10) || 'Uma criatura levitando que ataca com arma corpo a corpo ou à distância fica cada vez mais instável: -1 no primeiro ataque, -2 no segundo e assim por diante, até -5. Uma rodada completa gasta para se estabilizar faz a penalidade voltar a -1.' || char(10) || 'Foco: Um pequeno laço de couro ou um pedaço de fio de ouro dobrado em forma de taça, com uma haste longa numa das pontas.'
 WHERE ID = 401 AND MAGIA = 'Levitação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia faz um objeto brilhar como uma tocha, emitindo luz plena num raio de 6 m (e penumbra por mais 6 m) a partir do ponto tocado. O efeito é imóvel, mas pode ser conjurado num objeto móvel. A luz levada a uma área de escuridão mágica não funciona.' || char(10) || 'Uma magia de luz (com o descritor luz) contraria e dissipa uma magia de escuridão (com o descritor trevas) de nível igual ou menor.' || char(10) || 'Componente Material: Um vaga-lume ou um pedaço de musgo fosforescente (somente conjuradores arcanos).'
 WHERE ID = 402 AND MAGIA = 'Luz';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você sente a direção de um objeto que conhece bem ou visualiza com clareza. Pode procurar itens gerais, e então localiza o mais próximo do tipo se houver mais de um no alcance. Procurar um item específico exige uma imagem mental precisa; se a imagem não for fiel o bastante, a magia falha. Você só pode indicar um item único se já o tiver visto pessoalmente (não por adivinhação).' || char(10) || 'Até uma folha fina de chumbo bloqueia a magia. Ela não encontra criaturas, e Metamorfosear Objetos a engana.' || char(10) || 'Foco: Um graveto em forquilha (somente conjuradores arcanos).'
 WHERE ID = 407 AND MAGIA = 'Localizar Objeto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia aumenta o seu deslocamento terrestre base em 3 m (como bônus de melhoria). Não afeta outras formas de deslocamento, como escavar, escalar, voar ou nadar.' || char(10) || 'Componente Material: Uma pitada de terra.'
 WHERE ID = 408 AND MAGIA = 'Passos Largos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Toda criatura na área que falhar num teste de Vontade fica sonolenta e desatenta: sofre -5 nos testes de Ouvir e Observar e -2 nos testes de Vontade contra efeitos de sono enquanto a Canção de Ninar durar. A magia dura enquanto o conjurador se concentrar e até 1 rodada por nível de conjurador depois disso.'
 WHERE ID = 409 AND MAGIA = 'Canção de Ninar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você aponta o dedo para um objeto e pode erguê-lo e movê-lo à vontade, à distância. Com uma ação de movimento, pode deslocar o objeto até 4,5 m em qualquer direção, mas a magia termina se a distância entre você e o objeto passar do alcance da magia.'
 WHERE ID = 411 AND MAGIA = 'Mãos Mágicas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você altera a aura de um item para que, diante de magias de detecção (e magias parecidas), ele pareça não mágico, um item mágico do tipo que você indicar ou o alvo de uma magia que você indicar.' || char(10) || 'Se o objeto for examinado com Identificação ou algo semelhante, quem examina percebe que a aura é falsa e descobre as propriedades reais se passar num teste de Vontade; senão, acredita na aura, e nenhum teste revela a magia verdadeira.' || char(10) || 'Se a aura do próprio item for excepcionalmente poderosa (num artefato, por exemplo), a magia não funciona.' || char(10) || 'Observação: uma arma, escudo ou armadura mágica precisa ser obra-prima, então uma espada comum com aura mágica parece suspeita.' || char(10) || 'Foco: Um pequeno quadrado de seda, que precisa ser passado sobre o objeto que recebe a aura.'
 WHERE ID = 418 AND MAGIA = 'Aura Mágica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Círculo Mágico contra o Mal, mas semelhante a Proteção contra o Caos, em vez de Proteção contra o Mal, e pode aprisionar uma criatura chamada não leal.'
 WHERE ID = 419 AND MAGIA = 'Círculo Mágico contra o Caos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Todas as criaturas na área recebem os efeitos de Proteção contra o Mal, e nenhuma criatura convocada que não seja boa pode entrar nela. É preciso vencer a resistência à magia de uma criatura para mantê-la afastada (como na terceira função de Proteção contra o Mal), mas os bônus de deflexão e de resistência e a proteção contra controle mental valem seja qual for a resistência à magia dos inimigos.' || char(10) || 'A magia tem uma versão alternativa, escolhida ao conjurar: o círculo pode ser voltado para dentro. Assim, prende uma criatura chamada que não seja boa (como as chamadas por Invocar Criaturas Extraplanares Menor, Invocar Criaturas Extraplanares e Invocar Criaturas Extraplanares Maior) por até 24 horas por nível de conjurador, desde que você conjure a magia que chama a criatura até 1 rodada depois do círculo. A criatura não atravessa os limites do círculo. Se for grande demais para caber na área, a magia age só como Proteção contra o Mal para ela.' || char(10) || 'Como armadilha, o círculo deixa a desejar. Se o círculo de prata em pó traçado na conjuração se romper, o efeito termina na hora. A criatura presa não pode fazer nada que perturbe o círculo, direta ou indiretamente, mas outras criaturas podem. Se a criatura chamada tiver resistência à magia, pode testar a armadilha uma vez por dia; se você não vencer a resistência, ela se liberta e destrói o círculo. Uma criatura capaz de qualquer viagem dimensional (Projeção Astral, Piscar, Porta Dimensional, Forma Etérea, Portal, Viagem Planar, Caminhar nas Sombras, Teletransporte e habilidades parecidas) simplesmente sai do círculo por esse meio. Você pode impedir a fuga conjurando Âncora Dimensional nela antes que aja; se funcionar, a âncora dura o mesmo que o círculo. A criatura não alcança nada do outro lado do círculo, mas seus ataques à distância (armas, magias, habilidades mágicas e afins) sim; ela pode atacar qualquer alvo ao alcance desses ataques, exceto o próprio círculo.' || char(10) || 'Você pode acrescentar um diagrama especial (uma figura bidimensional fechada, sem falhas no contorno, com vários sinais mágicos) para tornar o círculo mais seguro. Desenhá-lo à mão leva 10 minutos e exige um teste de Identificar Magia (CD 20), cujo resultado você não conhece; se falhar, o diagrama não funciona. Sem pressa, você pode escolher 10 (também em 10 minutos); sem limite de tempo, dedicando 3 horas e 20 minutos, pode escolher 20.' || char(10) || 'Um diagrama bem-sucedido permite conjurar Âncora Dimensional sobre o círculo na rodada anterior à magia de chamado; a âncora prende as criaturas chamadas no círculo por 24 horas por nível de conjurador. A criatura não pode usar a resistência à magia contra um círculo com diagrama, e nenhuma das suas habilidades ou ataques atravessa o diagrama. Se tentar um teste de Carisma para escapar (veja Invocar Criaturas Extraplanares Menor), a CD aumenta em 5. A criatura se liberta na hora se algo perturbar o diagrama (até uma palha atravessada sobre ele), mas ela mesma não pode perturbá-lo, direta ou indiretamente.' || char(10) || 'A magia não se acumula com Proteção contra o Mal, e vice-versa.' || char(10) || 'Componente Material: Um pouco de prata em pó, com que você traça no chão um círculo de 90 cm de diâmetro ao redor da criatura a proteger (somente conjuradores arcanos).'
 WHERE ID = 420 AND MAGIA = 'Círculo Mágico contra o Mal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Círculo Mágico contra o Mal, mas semelhante a Proteção contra o Bem, em vez de Proteção contra o Mal, e pode aprisionar uma criatura chamada não maligna.'
 WHERE ID = 421 AND MAGIA = 'Círculo Mágico contra o Bem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Círculo Mágico contra o Mal, mas semelhante a Proteção contra a Ordem, em vez de Proteção contra o Mal, e pode aprisionar uma criatura chamada não caótica.'
 WHERE ID = 422 AND MAGIA = 'Círculo Mágico contra a Ordem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Presa Mágica dá a uma arma natural do alvo +1 de bônus de melhoria nas jogadas de ataque e de dano. Afeta pancada, punho, mordida ou outra arma natural (não transforma em letal o dano não letal de um ataque desarmado).' || char(10) || 'Presa Mágica pode se tornar permanente com a magia Permanência.'
 WHERE ID = 423 AND MAGIA = 'Presa Mágica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Presa Mágica, mas o bônus de melhoria nas jogadas de ataque e de dano é +1 a cada quatro níveis de conjurador (máximo +5).' || char(10) || 'Ou você pode dar +1 de bônus de melhoria a todas as armas naturais da criatura (seja qual for seu nível de conjurador).' || char(10) || 'Presa Mágica Maior pode se tornar permanente com a magia Permanência.'
 WHERE ID = 424 AND MAGIA = 'Presa Mágica Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia dá ao objeto ou criatura escolhido uma boca encantada, que aparece de repente e fala uma mensagem na próxima vez que um evento definido acontecer. A mensagem tem no máximo vinte e cinco palavras, em qualquer idioma que você conheça, e pode ser dita ao longo de até 10 minutos. A boca não pode pronunciar componentes verbais, usar palavras de comando nem ativar efeitos mágicos, mas se move conforme as palavras: numa estátua, a boca da estátua se mexe e parece falar. Pode ser posta numa árvore, pedra ou em qualquer outro objeto ou criatura.' || char(10) || 'A magia funciona quando se cumprem as condições que você definiu, tão gerais ou detalhadas quanto quiser, mas só com gatilhos visuais e sonoros. Os gatilhos reagem às aparências, então disfarces e ilusões os enganam. Escuridão normal não impede um gatilho visual, mas escuridão mágica ou invisibilidade sim; movimento silencioso ou silêncio mágico impedem gatilhos sonoros. Gatilhos sonoros podem responder a tipos gerais de barulho ou a um som ou palavra específica. Ações servem de gatilho se forem visíveis ou audíveis. A boca não distingue tendência, nível, Dados de Vida ou classe, exceto pelas roupas.' || char(10) || 'O alcance do gatilho é de 4,5 m por nível de conjurador (um conjurador de 6º nível alcança 27 m), e, de todo modo, a boca só responde ao que estiver na linha de visão ou ao alcance da audição.' || char(10) || 'Boca Encantada pode se tornar permanente com a magia Permanência.' || char(10) || 'Componente Material: Um pedacinho de favo de mel e pó de jade no valor de 10 PO.'
 WHERE ID = 427 AND MAGIA = 'Boca Encantada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você transmuta até três seixos, do tamanho máximo de balas de funda, para que atinjam com grande força quando arremessados ou disparados. Arremessados, têm incremento de distância de 6 m; disparados com funda, contam como balas de funda (incremento de 15 m). Recebem +1 de bônus de melhoria nas jogadas de ataque e de dano. Quem usa as pedras faz um ataque à distância normal; cada pedra que acerta causa 1d6+1 pontos de dano (contando o bônus de melhoria), ou 2d6+2 contra mortos-vivos.'
 WHERE ID = 428 AND MAGIA = 'Pedra Encantada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você dá a uma armadura ou escudo um bônus de melhoria de +1 a cada quatro níveis de conjurador (máximo +5 no 20º nível).' || char(10) || 'Uma roupa comum conta como armadura sem bônus na CA para esta magia.'
 WHERE ID = 429 AND MAGIA = 'Vestimenta Mágica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Arma Mágica dá a uma arma +1 de bônus de melhoria nas jogadas de ataque e de dano (o bônus de melhoria não se acumula com o +1 de ataque de uma arma obra-prima).' || char(10) || 'Não pode ser conjurada em armas naturais, como um ataque desarmado (para isso, veja Presa Mágica). O ataque desarmado do monge conta como arma e pode ser aprimorado por esta magia.'
 WHERE ID = 430 AND MAGIA = 'Arma Mágica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Arma Mágica, mas dá à arma um bônus de melhoria nas jogadas de ataque e de dano de +1 a cada quatro níveis de conjurador (máximo +5).' || char(10) || 'Ou você pode afetar até cinquenta flechas, virotes ou balas, do mesmo tipo e juntos (na mesma aljava ou outro recipiente). Projéteis, mas não armas de arremesso, perdem a transmutação quando usados (shuriken contam como projéteis, e não como armas de arremesso, para esta magia).' || char(10) || 'Componente Material: Cal e carvão em pó (somente conjuradores arcanos).'
 WHERE ID = 431 AND MAGIA = 'Arma Mágica Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Imagem Silenciosa, mas a ilusão inclui som, cheiro e temperatura. Enquanto se concentra, você pode mover a imagem dentro do alcance.' || char(10) || 'A imagem some quando golpeada por um oponente, a menos que você a faça reagir de forma adequada.'
 WHERE ID = 433 AND MAGIA = 'Imagem Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Consertar, mas repara por completo um objeto de qualquer substância, mesmo com várias quebras, deixando-o forte como novo. Não restaura as habilidades mágicas de um item mágico quebrado, nem conserta bastões, cajados ou varinhas mágicos quebrados. Não repara itens empenados, queimados, desintegrados, reduzidos a pó, derretidos ou vaporizados, nem afeta criaturas (inclusive constructos).'
 WHERE ID = 434 AND MAGIA = 'Tornar Inteiro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Fundir-se às Rochas permite fundir o corpo e seus pertences a um único bloco de pedra, grande o bastante para conter seu corpo nas três dimensões. Ao fim da conjuração, você e no máximo 50 kg de equipamento não vivo se fundem à pedra; se alguma dessas condições não for cumprida, a magia falha e se perde.' || char(10) || 'Dentro da pedra, você mantém contato, ainda que tênue, com a face por onde entrou. Percebe a passagem do tempo e pode conjurar magias em si mesmo enquanto está escondido. Não vê nada do que acontece lá fora, mas ouve o que se passa ao redor. Danos físicos leves na pedra não o ferem, mas a destruição parcial dela (a ponto de você não caber mais) o expulsa e causa 5d6 pontos de dano; a destruição completa o expulsa e o mata na hora, a menos que passe num teste de Fortitude (CD 18).' || char(10) || 'A qualquer momento antes do fim da duração, você pode sair da pedra pela superfície por onde entrou. Se a duração acabar ou o efeito for dissipado antes disso, você é expulso com violência e sofre 5d6 pontos de dano.' || char(10) || 'Estas magias o ferem se conjuradas na pedra que você ocupa: Pedra em Carne o expulsa e causa 5d6 pontos de dano; Moldar Rochas causa 3d6 pontos de dano, mas não o expulsa; Transmutar Pedra em Lama o expulsa e o mata na hora, a menos que passe num teste de Fortitude (CD 18), caso em que só é expulso; Criar Passagens o expulsa sem dano.'
 WHERE ID = 437 AND MAGIA = 'Fundir-se às Rochas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Consertar repara pequenas quebras ou rasgos em objetos (mas não empenamentos, como os causados por Entortar Madeira). Solda objetos de metal quebrados, como um anel, um elo de corrente, um medalhão ou uma adaga fina, desde que haja só uma quebra.' || char(10) || 'Objetos de cerâmica ou de madeira com várias quebras podem ser unidos de modo invisível e ficar fortes como novos. Um furo num saco de couro ou num odre é fechado por completo. A magia pode consertar um item mágico, mas não restaura as habilidades mágicas dele. Não conserta bastões, cajados ou varinhas mágicos quebrados, nem afeta criaturas (inclusive constructos).'
 WHERE ID = 438 AND MAGIA = 'Consertar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você pode sussurrar mensagens e receber respostas sussurradas com pouca chance de ser ouvido por outros. Aponte o dedo para cada criatura que deve receber a mensagem; ao sussurrar, todas as criaturas escolhidas ao alcance a ouvem. Silêncio mágico, 30 cm de pedra, 2,5 cm de metal comum (ou uma folha fina de chumbo) ou 90 cm de madeira ou terra bloqueiam a magia. A mensagem não precisa seguir em linha reta: contorna uma barreira se houver um caminho aberto entre você e o alvo, todo dentro do alcance. As criaturas que recebem a mensagem podem sussurrar uma resposta que você ouve. A magia transmite som, não significado: não vence barreiras de idioma.' || char(10) || 'Observação: para falar uma mensagem você precisa articular as palavras e sussurrar, o que pode permitir a leitura labial.' || char(10) || 'Foco: Um pedaço curto de fio de cobre.'
 WHERE ID = 439 AND MAGIA = 'Mensagem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Imagem Silenciosa, mas a ilusão inclui alguns sons simples, não falas compreensíveis.'
 WHERE ID = 444 AND MAGIA = 'Imagem Menor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Várias cópias ilusórias suas aparecem, dificultando que os inimigos saibam qual alvo atacar. As imagens ficam perto de você e somem quando atingidas.' || char(10) || 'A magia cria 1d4 imagens mais uma a cada três níveis de conjurador (máximo de oito imagens). Elas se separam de você e ficam agrupadas, cada uma a até 1,5 m de pelo menos outra imagem ou de você. Você pode entrar e atravessar uma imagem; quando vocês se separam, observadores não conseguem distinguir pela visão ou audição qual é você. As imagens podem atravessar umas às outras e imitam suas ações: fingem conjurar quando você conjura, beber poções quando você bebe, levitar quando você levita e assim por diante.' || char(10) || 'Inimigos que tentam atacá-lo ou lançar magias em você precisam escolher entre alvos indistinguíveis; em geral, sorteie se o alvo escolhido é real ou uma imagem. Qualquer ataque bem-sucedido contra uma imagem a destrói. A CA de uma imagem é 10 + seu modificador de tamanho + seu modificador de Destreza. As imagens parecem reagir normalmente a magias de área (parecendo queimadas ou mortas depois de uma Bola de Fogo, por exemplo).' || char(10) || 'Enquanto se move, você pode se fundir às imagens e se separar delas, confundindo de novo os inimigos que já tinham descoberto qual era a real.' || char(10) || 'O atacante precisa ver as imagens para ser enganado. Se você estiver invisível ou o atacante fechar os olhos, a magia não tem efeito (não ver tem as mesmas penalidades de estar cego).'
 WHERE ID = 447 AND MAGIA = 'Reflexos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia desvia as informações de magias de adivinhação que revelam auras (Detectar o Mal, Detectar Magia, Discernir Mentiras e afins). Ao conjurá-la, você escolhe outro objeto no alcance; enquanto durar, o alvo da magia é detectado como se fosse esse outro objeto (nenhum dos dois tem teste de resistência). As magias de detecção dão informações do segundo objeto, e não do alvo real, a menos que o conjurador da detecção passe num teste de Vontade. Por exemplo, você pode ser detectado como uma árvore, se houver uma no alcance ao conjurar: não maligno, não mentindo, não mágico, de tendência neutra e assim por diante. A magia não afeta outros tipos de adivinhação (Augúrio, Detectar Pensamentos, Clariaudiência/Clarividência e afins).'
 WHERE ID = 448 AND MAGIA = 'Despistar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você convoca um cavalo leve ou um pônei (à sua escolha) para lhe servir de montaria. O animal serve de boa vontade e bem, e vem com freio, rédeas e sela de montaria.' || char(10) || 'Componente Material: Um pouco de crina de cavalo.'
 WHERE ID = 454 AND MAGIA = 'Montaria';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você desintoxica qualquer veneno na criatura ou objeto tocado. Uma criatura envenenada não sofre mais efeitos do veneno, e os efeitos temporários terminam, mas a magia não desfaz efeitos instantâneos, como dano aos pontos de vida, dano temporário de habilidade ou efeitos que não passam sozinhos.' || char(10) || 'A criatura fica imune a qualquer veneno a que for exposta durante a magia. Ao contrário de Retardar Envenenamento, os efeitos não são adiados para depois: a criatura nem precisa fazer testes contra os venenos aplicados a ela enquanto a magia dura.' || char(10) || 'À escolha do conjurador, a magia pode em vez disso neutralizar o veneno de uma criatura ou objeto venenoso pela duração da magia.' || char(10) || 'Componente Material: Um pedaço de carvão (somente conjuradores arcanos).'
 WHERE ID = 456 AND MAGIA = 'Neutralizar Venenos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A criatura ou objeto protegido fica difícil de detectar por magias de adivinhação, como Clariaudiência/Clarividência, Localizar Objeto e as magias de detecção, e também por itens mágicos como bolas de cristal. Numa tentativa de adivinhação contra a criatura ou item protegido, o conjurador da adivinhação precisa passar num teste de nível de conjurador (1d20 + nível de conjurador) contra CD 11 + o nível de conjurador de quem conjurou Indetectável (CD 15 + seu nível de conjurador, se você conjurou em si mesmo ou num item em sua posse).' || char(10) || 'Conjurada numa criatura, a magia protege também o equipamento dela.' || char(10) || 'Componente Material: Uma pitada de pó de diamante de 50 PO.'
 WHERE ID = 458 AND MAGIA = 'Indetectável';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia esconde um objeto de efeitos de adivinhação que localizam (vidência), como a magia Vidência ou uma Bola de Cristal. Essa tentativa falha automaticamente (se a adivinhação tiver o objeto como alvo) ou não percebe o objeto (se tiver como alvo um lugar, objeto ou pessoa próximos).' || char(10) || 'Componente Material: Um pedaço de pele de camaleão (somente conjuradores arcanos).'
 WHERE ID = 459 AND MAGIA = 'Ocultar Objeto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um vapor enevoado surge ao seu redor e fica parado depois de criado. Ele bloqueia toda a visão, inclusive a visão no escuro, além de 1,5 m. Uma criatura a 1,5 m tem camuflagem (20% de chance de falha nos ataques); as mais distantes têm camuflagem total (50% de chance de falha, e o atacante não pode usar a visão para localizar o alvo).' || char(10) || 'Um vento moderado (18 km/h ou mais), como o de Lufada de Vento, dispersa a névoa em 4 rodadas; um vento forte (35 km/h ou mais), em 1 rodada. Bola de Fogo, Coluna de Chamas ou magias parecidas queimam a névoa na área da explosão ou do fogo; Muralha de Fogo queima a névoa na área onde causa dano.' || char(10) || 'A magia não funciona debaixo d''água.'
 WHERE ID = 460 AND MAGIA = 'Névoa Obscurecente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você pode abrir ou fechar (à sua escolha) uma porta, baú, caixa, janela, saco, bolsa, garrafa, barril ou outro recipiente. Se algo resistir (como uma tranca numa porta ou um cadeado num baú), a magia falha. Além disso, só abre e fecha coisas de até 15 kg, de modo que portas, baús e objetos feitos para criaturas enormes podem estar fora do alcance dela.' || char(10) || 'Foco: Uma chave de latão.'
 WHERE ID = 461 AND MAGIA = 'Abrir/Fechar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A criatura transmutada fica mais sábia. A magia concede +4 de bônus de melhoria na Sabedoria, com os benefícios habituais nas perícias baseadas em Sabedoria. Clérigos, druidas, paladinos e rangers (e outros conjuradores que dependem de Sabedoria) não ganham magias adicionais pela Sabedoria aumentada, mas a CD dos testes contra as magias deles aumenta.' || char(10) || 'Componente Material: Algumas penas ou uma pitada de excremento de coruja (somente conjuradores arcanos).'
 WHERE ID = 464 AND MAGIA = 'Sabedoria da Coruja';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O alvo ou os alvos atravessam qualquer tipo de terreno sem deixar pegadas nem cheiro. É impossível rastreá-los por meios não mágicos.'
 WHERE ID = 467 AND MAGIA = 'Passos sem Pegadas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você conjura uma criatura Grande, quase real, parecida com um cavalo, que só pode ser montada por você ou pela pessoa para quem você a criou. A montaria fantasma tem cabeça e corpo negros, crina e cauda cinzentas e cascos cor de fumaça, sem substância, que não fazem barulho. Tem algo que parece sela, freio e rédeas. Não luta, mas os animais a evitam e se recusam a atacá-la.' || char(10) || 'A montaria tem CA 18 (-1 tamanho, +4 armadura natural, +5 Des) e 7 pontos de vida +1 por nível de conjurador; se perder todos, desaparece. Tem deslocamento de 6 m por nível de conjurador, até 72 m, e carrega o peso do cavaleiro mais até 5 kg por nível de conjurador.' || char(10) || 'A montaria ganha poderes conforme o nível de conjurador, somados aos dos níveis menores:' || char(10) || '8º nível: anda sobre solo arenoso, lamacento ou até pantanoso sem dificuldade nem perda de deslocamento.' || char(10) || '10º nível: usa Caminhar sobre as Águas à vontade (como a magia, sem precisar de ação para ativar).' || char(10) || '12º nível: usa Caminhar no Ar à vontade (como a magia, sem precisar de ação) por até 1 rodada de cada vez, depois cai no chão.' || char(10) || '14º nível: voa com o seu deslocamento (manobrabilidade média).'
 WHERE ID = 472 AND MAGIA = 'Montaria Fantasma';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia faz uma fechadura ou outro mecanismo pequeno parecer ter uma armadilha para quem consegue detectar armadilhas. Você a põe em qualquer mecanismo ou dispositivo pequeno, como uma fechadura, dobradiça, ferrolho, rolha, tampa ou catraca. Qualquer personagem capaz de detectar armadilhas, ou que use uma magia ou dispositivo para isso, fica 100% certo de que existe uma armadilha real. O efeito é ilusório, e nada acontece se a "armadilha" for disparada; o objetivo é afugentar ladrões ou fazê-los perder tempo precioso.' || char(10) || 'Se outra Armadilha Fantasma estiver ativa a até 15 m quando a magia for conjurada, a conjuração falha.' || char(10) || 'Componente Material: Um pedaço de pirita encostado no objeto, enquanto ele é salpicado com um pó especial que custa 50 PO para preparar.'
 WHERE ID = 473 AND MAGIA = 'Armadilha Fantasma';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Crescimento de Plantas tem efeitos diferentes conforme a versão escolhida.' || char(10) || 'Crescimento excessivo: a vegetação normal (capins, espinheiros, arbustos, trepadeiras, cardos, árvores, cipós) em alcance longo (120 m + 12 m por nível de conjurador) fica densa e emaranhada, formando um matagal ou selva que as criaturas precisam abrir a golpes ou à força. O deslocamento cai para 1,5 m, ou 3 m para criaturas Grandes ou maiores. A área precisa ter mato e árvores para a magia funcionar. À sua escolha, pode ser um círculo de 30 m de raio, um semicírculo de 45 m de raio ou um quarto de círculo de 60 m de raio, e você pode indicar lugares dentro dela que não são afetados.' || char(10) || 'Enriquecimento: afeta as plantas num raio de 800 m, aumentando a produtividade delas no ano seguinte a um terço acima do normal.' || char(10) || 'Crescimento de Plantas contraria Diminuir Plantas.' || char(10) || 'A magia não afeta criaturas vegetais.'
 WHERE ID = 482 AND MAGIA = 'Crescimento de Plantas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Invocando os poderes venenosos dos predadores naturais, você infecta o alvo com um veneno horrível por meio de um ataque de toque corpo a corpo bem-sucedido. O veneno causa 1d10 pontos de dano temporário de Constituição na hora e mais 1d10 um minuto depois. Cada dano pode ser anulado com um teste de Fortitude (CD 10 + metade do seu nível de conjurador + seu mod. de Sab).'
 WHERE ID = 483 AND MAGIA = 'Envenenamento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você atrai um favor especial para si e seus aliados, e desfavor para os inimigos. Você e cada aliado recebem +1 de bônus de sorte nas jogadas de ataque, jogadas de dano com armas, testes de resistência e testes de perícia; cada inimigo sofre -1 nessas mesmas jogadas.'
 WHERE ID = 490 AND MAGIA = 'Oração';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Prestidigitações são truques menores que conjuradores novatos usam para treinar. Depois de conjurada, a magia permite criar efeitos mágicos simples por 1 hora. Os efeitos são pequenos e muito limitados: erguer devagar 0,5 kg de material; colorir, limpar ou sujar itens num cubo de 30 cm por rodada; esfriar, aquecer ou dar sabor a 0,5 kg de material não vivo. Não causa dano nem afeta a concentração de conjuradores. Pode criar objetos pequenos, mas de aparência tosca e artificial, extremamente frágeis, que não servem como ferramentas, armas ou componentes de magia. Não imita o efeito de nenhuma outra magia. Qualquer mudança real num objeto (além de movê-lo, limpá-lo ou sujá-lo) só dura 1 hora.'
 WHERE ID = 491 AND MAGIA = 'Prestidigitação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Chamas brilhantes como uma tocha aparecem na sua mão aberta, sem ferir você nem o seu equipamento.' || char(10) || 'Além de iluminar, as chamas podem ser arremessadas ou usadas para tocar inimigos. Com um ataque de toque corpo a corpo, causam dano de fogo igual a 1d6 +1 ponto por nível de conjurador (máximo +5). Ou você pode arremessá-las a até 36 m como arma de arremesso, com um ataque de toque à distância (sem penalidade de distância), causando o mesmo dano. Assim que você as arremessa, novas chamas aparecem na sua mão. Cada ataque reduz em 1 minuto a duração restante; se um ataque reduzir a duração a 0 minutos ou menos, a magia termina depois de resolvido o ataque.' || char(10) || 'A magia não funciona debaixo d''água.'
 WHERE ID = 495 AND MAGIA = 'Produzir Chamas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A criatura protegida ganha resistência a armas de ataque à distância: redução de dano 10/mágica contra elas. (A magia não dá a capacidade de ferir criaturas com redução de dano parecida.) Depois de evitar um total de 10 pontos de dano por nível de conjurador (máximo 100 pontos), a magia se descarrega.' || char(10) || 'Foco: Um pedaço de casco de jabuti ou de tartaruga.'
 WHERE ID = 498 AND MAGIA = 'Proteção contra Flechas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Proteção contra o Mal, mas os bônus de deflexão e de resistência valem contra ataques de criaturas caóticas, e criaturas caóticas convocadas não podem tocar o alvo.'
 WHERE ID = 499 AND MAGIA = 'Proteção contra o Caos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Proteção contra Elementos concede imunidade temporária ao tipo de energia que você escolher ao conjurá-la (ácido, eletricidade, fogo, frio ou sônico). Depois de absorver 12 pontos de dano de energia por nível de conjurador (máximo 120 pontos no 10º nível), a magia se descarrega.' || char(10) || 'Observação: Proteção contra Elementos se sobrepõe a (e não se acumula com) Resistência a Elementos. Se um personagem estiver protegido pelas duas, Proteção contra Elementos absorve o dano até se esgotar.'
 WHERE ID = 500 AND MAGIA = 'Proteção contra Elementos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia protege uma criatura de ataques de criaturas malignas, de controle mental e de criaturas convocadas. Ela cria uma barreira mágica ao redor do alvo, a 30 cm dele, que se move com ele e tem três efeitos principais.' || char(10) || 'Primeiro, o alvo recebe +2 de bônus de deflexão na CA e +2 de bônus de resistência nos testes de resistência contra ataques feitos ou efeitos criados por criaturas malignas.' || char(10) || 'Segundo, a barreira bloqueia qualquer tentativa de possuir a criatura protegida (como um ataque de Recipiente Arcano) ou de controlar sua mente (inclusive encantamentos de enfeitiçar e de compulsão que dão ao conjurador controle contínuo do alvo, como Dominar Pessoa). A proteção não impede que esses efeitos tenham a criatura como alvo, mas os suprime enquanto durar; se terminar antes do efeito de controle, quem controla passa a poder comandar a criatura. Do mesmo modo, a barreira impede a entrada de uma força vital possessora, mas não expulsa uma que já estivesse ali antes da magia. Este segundo efeito funciona seja qual for a tendência.' || char(10) || 'Terceiro, a magia impede o contato físico de criaturas convocadas: os ataques com armas naturais delas falham, e elas recuam, se precisarem tocar a criatura protegida. Criaturas boas convocadas são imunes a este efeito. A proteção contra o contato termina se a criatura protegida atacar a criatura bloqueada ou tentar forçar a barreira contra ela. Resistência à magia pode permitir vencer esta proteção e tocar a criatura protegida.' || char(10) || 'Componente Material: Um pouco de prata em pó, com que você traça no chão um círculo de 90 cm de diâmetro ao redor da criatura a proteger (somente conjuradores arcanos).'
 WHERE ID = 501 AND MAGIA = 'Proteção contra o Mal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Proteção contra o Mal, mas os bônus de deflexão e de resistência valem contra ataques de criaturas boas, e criaturas boas convocadas não podem tocar o alvo.'
 WHERE ID = 502 AND MAGIA = 'Proteção contra o Bem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Proteção contra o Mal, mas os bônus de deflexão e de resistência valem contra ataques de criaturas leais, e criaturas leais convocadas não podem tocar o alvo.'
 WHERE ID = 503 AND MAGIA = 'Proteção contra a Ordem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia torna puros e próprios para comer e beber alimentos e água estragados, podres, venenosos ou contaminados de outro modo. Não impede que estraguem de novo naturalmente depois. Água profana e comidas e bebidas especiais do tipo são estragadas pela magia, que não tem efeito em criaturas de tipo nenhum nem em poções mágicas.' || char(10) || 'Observação: a água pesa cerca de 1 kg por litro.'
 WHERE ID = 507 AND MAGIA = 'Purificar Alimentos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Pirotecnia transforma um fogo numa explosão de fogos de artifício ofuscantes ou numa nuvem densa de fumaça sufocante, conforme a versão escolhida.' || char(10) || 'Fogos de artifício: uma explosão momentânea e flamejante de luzes coloridas no ar. Criaturas a até 36 m da fonte do fogo ficam cegas por 1d4+1 rodadas (Vontade anula); precisam ter linha de visão até o fogo para serem afetadas. Resistência à magia pode evitar a cegueira.' || char(10) || 'Nuvem de fumaça: um jato contorcido de fumaça sai da fonte e forma uma nuvem sufocante, que se espalha 6 m em todas as direções e dura 1 rodada por nível de conjurador. Nenhuma visão, nem a visão no escuro, funciona dentro ou através da nuvem. Todos dentro dela sofrem -4 na Força e na Destreza (Fortitude anula), efeito que dura 1d4+1 rodadas depois que a nuvem se dissipa ou que a criatura sai dela. Resistência à magia não se aplica.' || char(10) || 'Componente Material: A magia usa uma fonte de fogo, que se apaga na hora. Um fogo maior que um cubo de 6 m só se apaga em parte. Fogos mágicos não se apagam, mas uma criatura de fogo usada como fonte sofre 1 ponto de dano por nível de conjurador.'
 WHERE ID = 508 AND MAGIA = 'Pirotecnia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Extinguir costuma ser usada para apagar incêndios florestais e outros grandes fogos. Apaga todos os fogos não mágicos na área e dissipa as magias de fogo nela, mas é preciso passar num teste de dissipação (1d20 +1 por nível de conjurador, máximo +15) contra cada magia, com CD 11 + o nível de conjurador da magia de fogo.' || char(10) || 'Cada criatura elemental (fogo) na área sofre 1d6 pontos de dano por nível de conjurador (máximo 15d6, sem teste de resistência).' || char(10) || 'Ou você pode mirar um único item mágico que cria ou controla fogo: ele perde todas as habilidades mágicas de fogo por 1d4 horas, a menos que passe num teste de Vontade (artefatos são imunes).'
 WHERE ID = 509 AND MAGIA = 'Extinguir';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um raio cintilante sai da sua mão. Você precisa acertar um ataque de toque à distância. O alvo sofre uma penalidade na Força igual a 1d6 +1 a cada dois níveis de conjurador (máximo 1d6+5). A Força do alvo não pode cair abaixo de 1.'
 WHERE ID = 512 AND MAGIA = 'Raio do Enfraquecimento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um raio negro sai do seu dedo. Você precisa acertar um ataque de toque à distância.' || char(10) || 'O alvo fica exausto na hora, pela duração da magia; se passar num teste de Fortitude, fica só fatigado. Um personagem já fatigado fica exausto.' || char(10) || 'A magia não afeta uma criatura já exausta. Ao contrário da exaustão ou da fadiga normais, o efeito termina assim que a duração da magia acaba.' || char(10) || 'Componente Material: Uma gota de suor.'
 WHERE ID = 513 AND MAGIA = 'Raio da Exaustão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um raio de ar congelante e gelo sai do seu dedo. Você precisa acertar um ataque de toque à distância para causar dano ao alvo. O raio causa 1d3 pontos de dano de frio.'
 WHERE ID = 514 AND MAGIA = 'Raio de Gelo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Com Ler Magias, você decifra inscrições mágicas em objetos (livros, pergaminhos, armas e afins) que de outro modo seriam ininteligíveis. Decifrá-las normalmente não ativa a magia contida na escrita, embora possa ativá-la no caso de um pergaminho amaldiçoado. Depois de ler uma inscrição mágica com a magia, você passa a ler aquela escrita sem precisar de Ler Magias. Lê à razão de uma página (250 palavras) por minuto. A magia permite identificar um Símbolo de Proteção com um teste de Identificar Magia (CD 13), um Símbolo de Proteção Maior (CD 16) ou qualquer magia de símbolo (CD 10 + nível da magia).' || char(10) || 'Ler Magias pode se tornar permanente com a magia Permanência.' || char(10) || 'Foco: Um cristal transparente ou um prisma mineral.'
 WHERE ID = 515 AND MAGIA = 'Ler Magias';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Reduzir Pessoa, mas afeta um único animal que aceite a magia. Reduza o dano dos ataques naturais do animal conforme o novo tamanho.'
 WHERE ID = 516 AND MAGIA = 'Reduzir Animal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia faz um humanoide diminuir na hora: altura, comprimento e largura caem pela metade e o peso é dividido por 8, e a categoria de tamanho desce uma. O alvo recebe +2 de bônus de tamanho na Destreza, -2 de penalidade de tamanho na Força (mínimo 1) e +1 nas jogadas de ataque e na CA pelo tamanho menor.' || char(10) || 'Um humanoide Pequeno que fica Miúdo ocupa um espaço de 75 cm e tem alcance natural 0 (precisa entrar no quadrado do oponente para atacar). Um humanoide Grande que fica Médio ocupa 1,5 m e tem alcance natural de 1,5 m. O deslocamento não muda.' || char(10) || 'Todo o equipamento vestido ou carregado diminui junto. Armas corpo a corpo e projéteis causam menos dano; outras propriedades mágicas não mudam. Um item reduzido que sai da posse da criatura (inclusive projéteis e armas de arremesso) volta na hora ao tamanho normal: armas de arremesso causam dano normal, e projéteis causam dano conforme o tamanho da arma que os disparou.' || char(10) || 'Vários efeitos mágicos que reduzem o tamanho não se acumulam.' || char(10) || 'Reduzir Pessoa contraria e dissipa Aumentar Pessoa.' || char(10) || 'Reduzir Pessoa pode se tornar permanente com a magia Permanência.' || char(10) || 'Componente Material: Uma pitada de ferro em pó.'
 WHERE ID = 517 AND MAGIA = 'Reduzir Pessoa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Remover Cegueira/Surdez cura a cegueira ou a surdez (à sua escolha), normal ou mágica. Não restaura olhos ou ouvidos perdidos, mas os repara se estiverem danificados.' || char(10) || 'Remover Cegueira/Surdez contraria e dissipa Cegueira/Surdez.'
 WHERE ID = 522 AND MAGIA = 'Remover Cegueira/Surdez';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Remover Maldição remove na hora todas as maldições de um objeto ou criatura. Não remove a maldição de um escudo, arma ou armadura amaldiçoados, mas em geral permite à criatura afligida se livrar do item. Certas maldições especiais podem não ser contrariadas por esta magia, ou só por um conjurador de certo nível ou mais.' || char(10) || 'Remover Maldição contraria e dissipa Rogar Maldição.'
 WHERE ID = 523 AND MAGIA = 'Remover Maldição';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Remover Doenças cura todas as doenças de que o alvo sofre. Também mata parasitas, inclusive o limo verde e outros. Certas doenças especiais podem não ser contrariadas por esta magia, ou só por um conjurador de certo nível ou mais.' || char(10) || 'Observação: como a duração é instantânea, a magia não impede nova infecção numa exposição posterior à mesma doença.'
 WHERE ID = 524 AND MAGIA = 'Remover Doenças';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você enche o alvo de coragem, concedendo +4 de bônus de moral contra efeitos de medo por 10 minutos. Se o alvo estiver sob um efeito de medo ao receber a magia, esse efeito fica suprimido enquanto ela durar.' || char(10) || 'Remover Medo contraria e dissipa Causar Medo.'
 WHERE ID = 525 AND MAGIA = 'Remover Medo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você liberta uma ou mais criaturas dos efeitos de qualquer paralisia temporária ou magia parecida, inclusive o toque de um carniçal ou a magia Lentidão. Numa criatura, a paralisia é anulada. Em duas, cada uma faz outro teste de resistência com +4 de bônus de resistência contra o efeito que a aflige. Em três ou quatro, cada uma faz outro teste com +2 de bônus de resistência.' || char(10) || 'A magia não restaura valores de habilidade reduzidos por penalidade, dano ou dreno.'
 WHERE ID = 526 AND MAGIA = 'Remover Paralisia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Uma barreira invisível mantém os insetos e outros vermes afastados. Um verme com menos DV que um terço do seu nível não atravessa a barreira.' || char(10) || 'Um verme com DV iguais ou maiores que um terço do seu nível atravessa a barreira se passar num teste de Vontade, mas sofre 2d6 pontos de dano ao atravessá-la, e a pressão contra a barreira causa dor, o que afasta a maioria dos vermes.'
 WHERE ID = 528 AND MAGIA = 'Repelir Insetos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você envolve o alvo em energia mágica que o protege, concedendo +1 de bônus de resistência nos testes de resistência.' || char(10) || 'Resistência pode se tornar permanente com a magia Permanência.' || char(10) || 'Componente Material: Uma capa em miniatura (somente conjuradores arcanos).'
 WHERE ID = 532 AND MAGIA = 'Resistência';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta abjuração dá a uma criatura proteção limitada contra o dano de um dos cinco tipos de energia, à sua escolha: ácido, eletricidade, fogo, frio ou sônico. O alvo recebe resistência 10 contra a energia escolhida: cada vez que sofre esse tipo de dano (de fonte natural ou mágica), o dano é reduzido em 10 pontos antes de ser aplicado aos pontos de vida. A resistência passa a 20 no 7º nível e a 30 (o máximo) no 11º. A magia protege também o equipamento do alvo.' || char(10) || 'Resistência a Elementos só absorve dano; o alvo ainda pode sofrer efeitos colaterais.' || char(10) || 'Observação: Resistência a Elementos se sobrepõe a (e não se acumula com) Proteção contra Elementos. Se um personagem estiver protegido pelas duas, Proteção contra Elementos absorve o dano até se esgotar.'
 WHERE ID = 533 AND MAGIA = 'Resistência a Elementos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Restauração Menor dissipa os efeitos mágicos que reduzem um dos valores de habilidade do alvo ou cura 1d4 pontos de dano temporário em um dos valores de habilidade. Também elimina a fadiga e melhora o estado de exausto para fatigado. Não restaura dreno permanente de habilidade.'
 WHERE ID = 536 AND MAGIA = 'Restauração Menor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Conjurada num pedaço de corda de 1,5 a 9 m, a magia faz uma ponta subir no ar até a corda ficar pendurada na vertical, como se presa pela ponta de cima. Essa ponta, na verdade, está presa a um espaço extradimensional fora do multiverso dos espaços extradimensionais (os "planos"). As criaturas no espaço ficam escondidas, fora do alcance de magias (inclusive adivinhações), a menos que essas magias atravessem planos. O espaço comporta até oito criaturas (de qualquer tamanho). Quem está lá dentro pode puxar a corda para cima, fazendo-a "sumir"; nesse caso, a corda conta como uma das oito criaturas. A corda suporta até 8.000 kg; um peso maior pode soltá-la.' || char(10) || 'Magias não podem ser conjuradas através da interface extradimensional, nem efeitos de área a atravessam. Quem está no espaço vê para fora como por uma janela de 90 cm por 1,5 m centrada na corda. A janela fica no Plano Material, mas é invisível, e nem as criaturas que a veem conseguem enxergar através dela. Tudo o que estiver no espaço cai quando a magia termina. Só uma pessoa por vez sobe pela corda, e quem não subir até o espaço extradimensional chega a um lugar normal.' || char(10) || 'Observação: é perigoso criar um espaço extradimensional dentro de outro ou levar um espaço extradimensional para dentro de outro.' || char(10) || 'Componente Material: Extrato de milho em pó e uma tira de pergaminho torcida em laço.'
 WHERE ID = 540 AND MAGIA = 'Truque da Corda';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Todo oponente que tentar golpear ou atacar diretamente a criatura protegida, mesmo com uma magia com alvo, precisa fazer um teste de Vontade. Se passar, ataca normalmente e não é afetado por aquela conjuração da magia. Se falhar, não consegue concluir o ataque, perde essa parte da ação e não pode atacar diretamente a criatura protegida enquanto a magia durar. Quem não tenta atacar o alvo não é afetado. A magia não impede que a criatura protegida seja atacada ou afetada por magias de área ou de efeito. O alvo não pode atacar sem encerrar a magia, mas pode usar magias que não sejam ataques ou agir de outras formas.'
 WHERE ID = 542 AND MAGIA = 'Santuário';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Causar Medo, mas deixa amedrontadas todas as criaturas-alvo com menos de 6 DV.' || char(10) || 'Componente Material: Um pedaço de osso de um esqueleto, zumbi, carniçal, lívido ou múmia.'
 WHERE ID = 543 AND MAGIA = 'Amedrontar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você atinge os inimigos com raios de fogo. Dispara um raio, mais um a cada quatro níveis acima do 3º (máximo de três raios no 11º nível). Cada raio exige um ataque de toque à distância e causa 4d6 pontos de dano de fogo.' || char(10) || 'Os raios podem ir para o mesmo alvo ou para alvos diferentes, mas todos precisam ser apontados para alvos a até 9 m uns dos outros e disparados ao mesmo tempo.'
 WHERE ID = 545 AND MAGIA = 'Raio Ardente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você vê e ouve uma criatura, a qualquer distância. Se o alvo passar num teste de Vontade, a tentativa simplesmente falha. A dificuldade depende de quanto você conhece o alvo e da ligação física (se houver) que tem com ele; se o alvo estiver em outro plano, recebe +5 no teste.' || char(10) || 'Conhecimento | Modificador no teste de Vontade' || char(10) || 'Nenhum (1) | +10' || char(10) || 'De segunda mão (você ouviu falar do alvo) | +5' || char(10) || 'De primeira mão (você já o encontrou) | +0' || char(10) || 'Familiar (você o conhece bem) | -5' || char(10) || '(1) Você precisa ter algum tipo de ligação com uma criatura que não conhece.' || char(10) || 'Ligação | Modificador no teste de Vontade' || char(10) || 'Retrato ou imagem | -2' || char(10) || 'Pertence ou roupa | -4' || char(10) || 'Parte do corpo, mecha de cabelo, lasca de unha etc. | -10' || char(10) || 'Se o teste falhar, você vê e ouve o alvo e os arredores imediatos dele (cerca de 3 m em todas as direções). Se o alvo se mover, o sensor o acompanha a até 45 m por rodada.' || char(10) || 'Como em toda magia de adivinhação (vidência), o sensor tem toda a sua acuidade visual, inclusive efeitos mágicos. Além disso, estas magias têm 5% de chance por nível de conjurador de funcionar através do sensor: Detectar o Caos, Detectar o Mal, Detectar o Bem, Detectar a Ordem, Detectar Magia e Mensagem.' || char(10) || 'Se o teste der certo, você não pode tentar espionar aquele alvo de novo por pelo menos 24 horas.' || char(10) || 'Componente Material: O olho de um falcão, de uma águia ou de uma roca, mais ácido nítrico, cobre e zinco (somente conjuradores arcanos).' || char(10) || 'Foco: Para mago, feiticeiro ou bardo, um espelho de prata finamente trabalhada e muito polida, de pelo menos 1.000 PO e pelo menos 60 cm por 1,2 m. Para clérigo, uma pia de água benta de pelo menos 100 PO. Para druida, um lago natural.'
 WHERE ID = 547 AND MAGIA = 'Vidência';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você muda os sons que criaturas ou objetos fazem: cria sons onde não há, abafa sons ou transforma sons em outros. Todas as criaturas ou objetos afetados precisam ser transmutados do mesmo modo, e, feita a transmutação, você não pode mudá-la.' || char(10) || 'Você muda as qualidades dos sons, mas não cria palavras que você mesmo não conheça.' || char(10) || 'Um conjurador cuja voz seja muito alterada não consegue conjurar magias com componente verbal.'
 WHERE ID = 549 AND MAGIA = 'Esculpir Sons';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Concentrando o poder divino como um raio de sol, você projeta da palma da mão uma rajada de luz. Precisa acertar um ataque de toque à distância. A criatura atingida sofre 1d8 pontos de dano a cada dois níveis de conjurador (máximo 5d8). Um morto-vivo sofre 1d6 por nível de conjurador (máximo 10d6), e um morto-vivo especialmente vulnerável à luz forte sofre 1d8 por nível de conjurador (máximo 10d8). Um constructo ou objeto inanimado sofre só 1d6 a cada dois níveis de conjurador (máximo 5d6).'
 WHERE ID = 550 AND MAGIA = 'Luz Cauterizante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Página Secreta altera o conteúdo de uma página para parecer algo totalmente diferente; o texto de uma magia pode até mostrar outra magia. Runas Explosivas ou Símbolo da Serpente Sépia podem ser conjuradas na página secreta.' || char(10) || 'Compreender Idiomas sozinha não revela o conteúdo. Você revela o conteúdo original dizendo uma palavra especial; pode então ler a página verdadeira e devolvê-la à forma secreta quando quiser. Repetir duas vezes a palavra especial remove a magia. Detectar Magia revela magia tênue na página, mas não o conteúdo verdadeiro; Visão da Verdade revela que há material escondido, mas não o conteúdo, a menos que combinada com Compreender Idiomas. A magia pode ser dissipada, e a escrita oculta pode ser destruída com Apagar.' || char(10) || 'Componente Material: Escamas de arenque em pó e essência de fogo-fátuo.'
 WHERE ID = 552 AND MAGIA = 'Página Secreta';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você vê quaisquer objetos ou seres invisíveis no seu campo de visão, e também os etéreos, como se fossem visíveis normalmente. Eles aparecem como formas translúcidas, e você distingue facilmente criaturas visíveis, invisíveis e etéreas.' || char(10) || 'A magia não revela o método usado para ficar invisível, não revela ilusões, não permite ver através de objetos opacos e não revela criaturas que estão só escondidas, camufladas ou difíceis de ver por outros motivos.' || char(10) || 'Ver o Invisível pode se tornar permanente com a magia Permanência.' || char(10) || 'Componente Material: Uma pitada de talco e um pouco de prata em pó.'
 WHERE ID = 554 AND MAGIA = 'Ver o Invisível';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Ao conjurar esta magia, um pequeno símbolo aparece no texto de uma obra escrita, como um livro, pergaminho ou mapa, de pelo menos vinte e cinco palavras. Quando alguém lê o texto com o símbolo, a serpente sépia surge e ataca o leitor, desde que haja linha de efeito entre o símbolo e ele.' || char(10) || 'Só ver o texto enfeitiçado não basta; o alvo precisa lê-lo de propósito. Ele tem direito a um teste de resistência para evitar o bote. Se passar, a serpente se dissipa num clarão marrom, com uma baforada de fumaça parda e um estrondo. Se falhar, fica envolto num campo de energia âmbar cintilante e imobilizado até ser libertado, por ordem sua ou depois de 1d4 dias + um dia por nível de conjurador.' || char(10) || 'Preso no campo âmbar, o alvo não envelhece, não respira, não sente fome, não dorme nem recupera magias; fica em animação suspensa, sem perceber o que o cerca. Pode ser ferido por forças externas (e até morto), pois o campo não protege contra dano físico, mas, se estiver morrendo, não perde pontos de vida nem se estabiliza até a magia terminar.' || char(10) || 'O símbolo oculto não pode ser detectado por observação normal, e Detectar Magia só revela que o texto inteiro é mágico.' || char(10) || 'Dissipar Magia remove o símbolo; Apagar destrói a página inteira.' || char(10) || 'A magia pode ser combinada com outras que escondem ou embaralham textos, como Página Secreta.' || char(10) || 'Componente Material: Âmbar em pó no valor de 500 PO, uma escama de qualquer serpente e uma pitada de esporos de cogumelo.'
 WHERE ID = 557 AND MAGIA = 'Símbolo da Serpente Sépia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Despedaçar cria um som alto e vibrante que quebra objetos frágeis não mágicos, parte um único objeto sólido não mágico ou fere uma criatura cristalina.' || char(10) || 'Como ataque de área, destrói objetos não mágicos de cristal, vidro, cerâmica ou porcelana num raio de 1,5 m do ponto de origem, que se partem em dezenas de pedaços. Objetos com mais de 0,5 kg por nível seu não são afetados.' || char(10) || 'Ou você pode mirar um único objeto sólido, de qualquer composição, de até 5 kg por nível de conjurador. Contra uma criatura cristalina (de qualquer peso), a magia causa 1d6 pontos de dano sônico por nível de conjurador (máximo 10d6), com teste de Fortitude para metade do dano.' || char(10) || 'Componente Material: Uma lasca de mica (somente conjuradores arcanos).'
 WHERE ID = 567 AND MAGIA = 'Despedaçar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Escudo Arcano cria um disco de energia invisível e móvel, do tamanho de um escudo de corpo, que flutua à sua frente. Ele anula os ataques de Mísseis Mágicos dirigidos a você e concede +4 de bônus de escudo na CA, que vale também contra ataques de toque incorpóreos, por ser um efeito de energia. Não tem penalidade de armadura nem chance de falha de magia arcana. Ao contrário de um escudo de corpo normal, não serve como cobertura.'
 WHERE ID = 568 AND MAGIA = 'Escudo Arcano';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia cria ao redor da criatura tocada um campo mágico cintilante que desvia ataques, concedendo +2 de bônus de deflexão na CA, mais +1 a cada seis níveis seus (máximo +5 no 18º nível).' || char(10) || 'Componente Material: Um pequeno pergaminho com um trecho de texto sagrado.'
 WHERE ID = 569 AND MAGIA = 'Escudo da Fé';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia protege o alvo e cria uma ligação mística entre vocês, transferindo para você parte dos ferimentos dele. O alvo recebe +1 de bônus de deflexão na CA e +1 de bônus de resistência nos testes de resistência. Além disso, sofre só metade do dano de todos os ferimentos e ataques (inclusive de habilidades especiais) que causam dano aos pontos de vida; a outra metade é sofrida por você. Danos que não envolvem pontos de vida, como efeitos de enfeitiçar, dano temporário de habilidade, dreno de nível e efeitos de morte, não são afetados. A perda de pontos de vida por Constituição reduzida não é dividida, por não ser dano. Quando a magia acaba, o dano seguinte deixa de ser dividido, mas o já dividido não volta para o alvo.' || char(10) || 'Se você e o alvo saírem do alcance um do outro, a magia termina.' || char(10) || 'Foco: Um par de anéis de platina (de pelo menos 50 PO cada), usados por você e pela criatura protegida.'
 WHERE ID = 571 AND MAGIA = 'Proteger Outro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Sua clava ou bordão não mágico vira uma arma com +1 de bônus de melhoria nas jogadas de ataque e de dano (o bordão recebe o bônus nas duas pontas). Causa dano como se fosse duas categorias de tamanho maior (uma clava ou bordão Pequeno causa 1d8, um Médio 2d6 e um Grande 3d6), +1 pelo bônus de melhoria. Os efeitos só valem quando você empunha a arma; nas mãos de outro, ela age como se não estivesse afetada.'
 WHERE ID = 572 AND MAGIA = 'Shillelagh';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Seu ataque de toque corpo a corpo bem-sucedido causa 1d6 pontos de dano de eletricidade por nível de conjurador (máximo 5d6). Você recebe +3 nas jogadas de ataque se o oponente vestir armadura de metal (ou for feito de metal, carregar muito metal e afins).'
 WHERE ID = 573 AND MAGIA = 'Toque Chocante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você encolhe um item não mágico (dentro do limite de tamanho) para 1/16 do tamanho normal em cada dimensão (cerca de 1/4.000 do volume e da massa originais), o que reduz o tamanho do objeto em quatro categorias. Opcionalmente, pode mudar a composição do objeto encolhido para algo parecido com tecido. Os objetos voltam à composição e ao tamanho normais bastando atirá-los numa superfície sólida, ou com uma palavra de comando do conjurador original. Até um fogo aceso e o seu combustível podem ser encolhidos. Devolver o objeto ao tamanho e à composição normais encerra a magia.' || char(10) || 'Encolher Item pode se tornar permanente com a magia Permanência; então o objeto pode ser encolhido e expandido indefinidamente, mas só pelo conjurador original.'
 WHERE ID = 576 AND MAGIA = 'Encolher Item';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Ao conjurar esta magia, o silêncio total toma a área afetada. Todo som cessa: não há conversa possível, magias com componente verbal não podem ser conjuradas, e nenhum ruído sai, entra ou atravessa a área. A magia pode ser conjurada num ponto do espaço, mas o efeito fica parado, a menos que seja conjurada num objeto móvel. Pode ser centrada numa criatura, e então o efeito irradia dela e a acompanha. Uma criatura que não aceite a magia pode fazer um teste de Vontade para anulá-la e usar sua resistência à magia, se tiver. Itens em posse de uma criatura ou itens mágicos que emitem som recebem os testes e a resistência à magia; objetos desacompanhados e pontos no espaço não. A magia protege contra ataques sônicos ou dependentes de idioma.'
 WHERE ID = 577 AND MAGIA = 'Silêncio';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia cria a ilusão visual de um objeto, criatura ou força, como você a imaginar. A ilusão não tem som, cheiro, textura nem temperatura. Você pode mover a imagem dentro dos limites do tamanho do efeito.' || char(10) || 'Foco: Um pouco de lã de ovelha.'
 WHERE ID = 578 AND MAGIA = 'Imagem Silenciosa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A chuva de granizo impede toda a visão (até a visão no escuro) dentro dela e deixa o chão da área gelado. Uma criatura pode andar na área ou atravessá-la com metade do deslocamento com um teste de Equilíbrio (CD 10): se falhar, não se move naquela rodada; se falhar por 5 ou mais, cai (veja a perícia Equilíbrio).' || char(10) || 'O granizo apaga tochas e fogos pequenos.' || char(10) || 'Componente Material: Uma pitada de poeira e algumas gotas de água (somente conjuradores arcanos).'
 WHERE ID = 583 AND MAGIA = 'Nevasca';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'A criatura afetada se move e ataca muito mais devagar. Uma criatura lenta só pode fazer uma ação de movimento ou uma ação padrão por turno, não as duas (nem ações de rodada completa). Além disso, sofre -1 nas jogadas de ataque, na CA e nos testes de Reflexos, e se move com metade do deslocamento normal (arredondado para baixo até o múltiplo de 1,5 m), o que afeta a distância de salto como de costume.' || char(10) || 'Vários efeitos de Lentidão não se acumulam. Lentidão contraria e dissipa Velocidade.' || char(10) || 'Componente Material: Uma gota de melaço.'
 WHERE ID = 584 AND MAGIA = 'Lentidão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia faz um laço que funciona como armadilha mágica, feito de qualquer cipó flexível, correia ou corda. Com a magia, o objeto se mistura ao ambiente (CD 23 em Procurar para um personagem com encontrar armadilhas). Uma ponta do laço forma uma alça que se fecha ao redor de um ou mais membros de qualquer criatura que pise dentro do círculo.' || char(10) || 'Se houver uma árvore forte e flexível por perto, o laço pode ser preso a ela: quando a alça dispara, a árvore se curva e se endireita, causando 1d6 pontos de dano à criatura presa e erguendo-a do chão pelo membro ou membros presos. Sem árvore, o laço se aperta ao redor da criatura, sem causar dano, mas deixando-a enredada.' || char(10) || 'O laço é mágico. Para escapar, a criatura presa precisa de um teste de Arte da Fuga (CD 23) ou de Força (CD 23), que é uma ação de rodada completa. O laço tem CA 7 e 5 pontos de vida. Escapar rompe a alça e encerra a magia.'
 WHERE ID = 585 AND MAGIA = 'Laço';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Toda terra ou pedra natural e não trabalhada na área da magia amolece: terra molhada vira lama espessa, terra seca vira areia ou terra solta, e pedra vira argila mole, fácil de moldar ou cortar. Você afeta uma área de 3 m por 3 m, com profundidade de 30 cm a 1,2 m, conforme a dureza do solo. Pedra mágica, encantada, lavrada ou trabalhada não é afetada, nem criaturas de terra ou pedra.' || char(10) || 'Uma criatura na lama precisa passar num teste de Reflexos ou fica presa por 1d2 rodadas, sem poder se mover, atacar ou conjurar. Quem passa no teste atravessa a lama com metade do deslocamento, sem correr nem fazer investidas.' || char(10) || 'Terra solta atrapalha menos que lama, mas todas as criaturas na área se movem com metade do deslocamento normal, sem correr nem fazer investidas.' || char(10) || 'Pedra transformada em argila não atrapalha o movimento, mas permite cortar, moldar ou escavar onde antes não se conseguia.' || char(10) || 'Embora não afete pedra lavrada ou trabalhada, a magia afeta tetos de cavernas ou superfícies verticais, como paredões; em geral, isso causa um desabamento ou deslizamento moderado quando o material solto se desprende e cai.' || char(10) || 'Amolecer o solo sob uma construção pode causar danos estruturais moderados ao fazê-la assentar, mas a maioria das construções bem-feitas só é danificada, não destruída.'
 WHERE ID = 586 AND MAGIA = 'Amolecer Terra e Pedra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você atinge uma área com uma cacofonia tremenda. Toda criatura na área sofre 1d8 pontos de dano sônico e precisa passar num teste de Fortitude ou fica atordoada por 1 rodada.' || char(10) || 'Criaturas que não ouvem não ficam atordoadas, mas sofrem o dano.' || char(10) || 'Foco: Um instrumento musical (somente conjuradores arcanos).'
 WHERE ID = 590 AND MAGIA = 'Explosão Sonora';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você entende os animais e se comunica com eles. Pode fazer perguntas e receber respostas, mas a magia não os torna mais amistosos ou cooperativos que o normal. Animais desconfiados e astutos tendem a ser lacônicos e evasivos; os mais tolos fazem comentários sem sentido. Um animal amistoso pode lhe fazer algum favor ou serviço.'
 WHERE ID = 591 AND MAGIA = 'Falar com Animais';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você dá uma aparência de vida e intelecto a um cadáver, que responde a algumas perguntas suas: uma a cada dois níveis de conjurador. As perguntas não feitas se perdem quando a duração acaba. O conhecimento do cadáver se limita ao que a criatura sabia em vida, inclusive os idiomas que falava (se falava algum). As respostas costumam ser breves, enigmáticas ou repetitivas. Se a tendência da criatura era diferente da sua, o cadáver faz um teste de Vontade para resistir, como se estivesse vivo.' || char(10) || 'Se o cadáver já foi alvo desta magia na última semana, a nova conjuração falha. A magia funciona num cadáver morto há qualquer tempo, mas o corpo precisa estar quase intacto para responder; um cadáver danificado pode dar respostas parciais ou parcialmente corretas, mas precisa ao menos ter boca para falar.' || char(10) || 'A magia não permite falar de fato com a pessoa (cuja alma já partiu): ela usa o conhecimento gravado no cadáver, que guarda a marca da alma que o habitou e por isso fala com todo o conhecimento que a criatura tinha em vida. O cadáver, porém, não aprende nada novo, nem se lembra de ter sido interrogado.' || char(10) || 'A magia não afeta um cadáver transformado em morto-vivo.'
 WHERE ID = 592 AND MAGIA = 'Falar com os Mortos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você entende as plantas e se comunica com elas, tanto plantas normais quanto criaturas vegetais. Pode fazer perguntas e receber respostas. A percepção de uma planta comum é limitada: ela não consegue dar (nem reconhecer) descrições detalhadas de criaturas, nem responder sobre fatos fora da sua vizinhança imediata.' || char(10) || 'A magia não torna as criaturas vegetais mais amistosas ou cooperativas que o normal. As desconfiadas e astutas tendem a ser lacônicas e evasivas; as mais tolas fazem comentários sem sentido. Uma criatura vegetal amistosa pode lhe fazer algum favor ou serviço.'
 WHERE ID = 593 AND MAGIA = 'Falar com Plantas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Uma mão fantasmagórica e brilhante, feita da sua força vital, se materializa e se move como você quiser, permitindo aplicar magias de toque de nível baixo à distância. Ao conjurar a magia, você perde 1d4 pontos de vida, que voltam quando ela termina (mesmo dissipada), mas não se a mão for destruída (esses pontos podem ser curados normalmente). Enquanto a magia durar, qualquer magia de toque de 4º nível ou menor que você conjurar pode ser aplicada pela mão. Você recebe +2 na jogada de ataque de toque corpo a corpo, e atacar com a mão conta normalmente como ataque. A mão sempre ataca da sua direção e não flanqueia alvos como uma criatura. Depois de aplicar uma magia, ou se sair do alcance ou da sua vista, ela volta para você e fica pairando.' || char(10) || 'A mão é incorpórea e não pode ser ferida por armas normais. Tem evasão aprimorada (metade do dano se falhar num teste de Reflexos e nenhum se passar), os seus bônus de resistência e CA de pelo menos 22, somando o seu modificador de Inteligência como se fosse a Destreza da mão. Tem de 1 a 4 pontos de vida, os mesmos que você perdeu ao criá-la.'
 WHERE ID = 594 AND MAGIA = 'Mão Espectral';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O alvo pode escalar e andar em superfícies verticais, ou até atravessar tetos, como uma aranha. Precisa ter as mãos livres para isso. Recebe deslocamento de escalada de 6 m e não precisa de testes de Escalar para percorrer superfícies verticais ou horizontais (mesmo de cabeça para baixo). Mantém o bônus de Destreza na CA enquanto escala, e os oponentes não recebem bônus especial para atacá-lo, mas não pode correr enquanto escala.' || char(10) || 'Componente Material: Uma gota de betume e uma aranha viva, que o alvo precisa comer.'
 WHERE ID = 600 AND MAGIA = 'Patas de Aranha';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Toda vegetação rasteira na área da magia fica muito dura e pontiaguda, sem mudar de aparência. Em terra nua, raízes e radículas fazem o mesmo. Em geral, a magia pode ser conjurada em qualquer lugar ao ar livre, exceto em água aberta, gelo, neve espessa, deserto de areia ou pedra nua. Toda criatura que entrar ou atravessar a área a pé sofre 1d4 pontos de dano perfurante a cada 1,5 m percorrido.' || char(10) || 'Quem sofre dano da magia também precisa passar num teste de Reflexos ou fere os pés e as pernas, e o deslocamento terrestre cai pela metade. A penalidade dura 24 horas ou até a criatura receber uma magia de cura (que também restaura os pontos de vida perdidos). Outro personagem pode removê-la passando 10 minutos cuidando dos ferimentos e vencendo um teste de Cura contra a CD da magia.' || char(10) || 'Crescimento de Espinhos não pode ser desarmado com Operar Mecanismo.' || char(10) || 'Observação: armadilhas mágicas como esta são difíceis de detectar. Só um ladino pode usar Procurar para encontrá-la, com CD 25 + nível da magia (CD 28, ou 27 quando conjurada por um ranger).'
 WHERE ID = 601 AND MAGIA = 'Crescimento de Espinhos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Uma arma de energia pura surge e ataca oponentes à distância, conforme você a dirige, causando 1d8 pontos de dano de energia por acerto, +1 a cada três níveis de conjurador (máximo +5 no 15º nível). A arma tem a forma de uma arma predileta da sua divindade ou de uma arma com significado espiritual para você (veja abaixo), com a mesma margem de ameaça e multiplicador de decisivo de uma arma real dessa forma. Ela ataca o oponente que você indicar, com um ataque na rodada da conjuração e nas rodadas seguintes no seu turno, usando seu bônus base de ataque (o que pode dar vários ataques por rodada nas rodadas seguintes) mais o seu modificador de Sabedoria como bônus de ataque. Ataca como uma magia, não como uma arma, então fere, por exemplo, criaturas com redução de dano. Como efeito de energia, atinge criaturas incorpóreas sem a chance de falha normal. Ataca sempre da sua direção, não recebe bônus de flanquear nem ajuda outros a recebê-lo, e seus talentos e ações de combate não a afetam. Se sair do alcance ou da sua vista, ou se você não a dirigir, ela volta para você e fica pairando.' || char(10) || 'A cada rodada depois da primeira, você pode usar uma ação de movimento para mandá-la a um novo alvo; senão, ela continua atacando o alvo da rodada anterior. Na rodada em que troca de alvo, faz um ataque; nas seguintes contra o mesmo alvo, pode fazer vários, se o seu bônus base de ataque permitir. Mesmo que a arma seja de ataque à distância, use o alcance da magia, não o incremento de distância da arma, e trocar de alvo continua sendo uma ação de movimento.' || char(10) || 'A arma espiritual não pode ser atacada nem ferida por ataques físicos, mas é afetada por Dissipar Magia, Desintegrar, uma Esfera da Aniquilação ou um bastão do cancelamento. A CA dela contra ataques de toque é 12 (10 + bônus de tamanho de um objeto Miúdo).' || char(10) || 'Se a criatura atacada tiver resistência à magia, você faz um teste de nível de conjurador (1d20 + nível de conjurador) contra ela na primeira vez que a arma a atinge. Se a resistência vencer, a magia é dissipada; senão, a arma tem efeito total sobre essa criatura pelo resto da duração.' || char(10) || 'A arma costuma ser uma réplica de energia da arma pessoal da sua divindade. Um clérigo sem divindade recebe uma arma conforme a sua tendência (um clérigo neutro sem divindade pode criar a de qualquer tendência, desde que esteja agindo de acordo com ela naquele momento): Caos, machado de batalha; Mal, mangual leve; Bem, martelo de guerra; Ordem, espada longa.'
 WHERE ID = 603 AND MAGIA = 'Arma Espiritual';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Quando precisa acompanhar companheiros que podem se separar, esta magia permite monitorar mentalmente a posição relativa e o estado geral deles. Você sabe a direção e a distância até as criaturas e as condições que as afetam: ilesa, ferida, incapacitada, zonza, inconsciente, morrendo, nauseada, em pânico, atordoada, envenenada, doente, confusa e afins. Depois de conjurada nos alvos, a distância entre eles e o conjurador não importa, desde que estejam no mesmo plano de existência. Se um alvo sair do plano ou morrer, a magia deixa de funcionar para ele.'
 WHERE ID = 605 AND MAGIA = 'Situação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Névoa Fétida cria um banco de névoa como o de Névoa, mas os vapores são nauseantes. As criaturas vivas na nuvem ficam nauseadas enquanto estiverem nela e por 1d4+1 rodadas depois de sair (role para cada personagem). Uma criatura que passa no teste mas continua na nuvem precisa repeti-lo a cada rodada, no seu turno.' || char(10) || 'Névoa Fétida pode se tornar permanente com a magia Permanência; uma névoa permanente dispersada pelo vento se refaz em 10 minutos.' || char(10) || 'Componente Material: Um ovo podre ou algumas folhas de repolho-gambá.'
 WHERE ID = 606 AND MAGIA = 'Névoa Fétida';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você dá a um pedaço de pedra existente qualquer forma que lhe sirva. Dá para fazer cofres, portas e afins rústicos, mas não detalhes finos. Formas com partes móveis têm 30% de chance de simplesmente não funcionar.' || char(10) || 'Componente Material: Argila mole, moldada aproximadamente na forma desejada do objeto de pedra e encostada na pedra enquanto o componente verbal é pronunciado (somente conjuradores arcanos).'
 WHERE ID = 607 AND MAGIA = 'Moldar Rochas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você influencia as ações da criatura-alvo sugerindo uma linha de ação (de uma ou duas frases). A sugestão precisa ser formulada de modo a parecer razoável; pedir algo claramente prejudicial anula automaticamente a magia.' || char(10) || 'A ação sugerida pode continuar por toda a duração. Se puder ser concluída antes, a magia termina quando o alvo termina o que foi pedido. Você pode, em vez disso, definir condições que disparem uma atividade especial durante a duração; se a condição não se cumprir antes do fim, a atividade não é feita.' || char(10) || 'Uma sugestão muito razoável faz o teste de resistência sofrer uma penalidade (como -1 ou -2).' || char(10) || 'Componente Material: Uma língua de cobra e um pedacinho de favo de mel ou uma gota de óleo doce.'
 WHERE ID = 612 AND MAGIA = 'Sugestão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia convoca um instrumento musical de mão à sua escolha, que aparece nas suas mãos ou aos seus pés (à sua escolha). É um instrumento comum do seu tipo. Só aparece um instrumento por conjuração, e ele só toca para você. Não é possível convocar um instrumento grande demais para ser segurado com as duas mãos.'
 WHERE ID = 615 AND MAGIA = 'Convocar Instrumento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia invoca uma criatura extraplanar (geralmente um extra-planar, elemental ou besta mágica nativa de outro plano). Ela aparece onde você indicar e age na hora, no seu turno, atacando seus oponentes da melhor forma possível. Se puder se comunicar com ela, você pode mandá-la não atacar, atacar inimigos específicos ou fazer outras ações.' || char(10) || 'A magia traz uma das criaturas da lista de 1º nível da tabela de Invocar Criaturas. Você escolhe o tipo de criatura e pode mudar a escolha a cada conjuração.' || char(10) || 'Uma criatura invocada não pode invocar nem conjurar outra criatura, nem usar habilidades de teletransporte ou de viagem planar. Não é possível invocar criaturas num ambiente que não as suporte.' || char(10) || 'Ao invocar uma criatura do ar, caótica, da terra, maligna, do fogo, boa, leal ou da água, a magia passa a ser desse tipo.' || char(10) || 'Foco: Uma bolsinha e uma vela pequena (não necessariamente acesa) (somente conjuradores arcanos).'
 WHERE ID = 616 AND MAGIA = 'Invocar Criaturas I';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Invocar Criaturas I, mas invoca uma criatura da lista de 2º nível ou 1d3 criaturas iguais da lista de 1º nível.'
 WHERE ID = 617 AND MAGIA = 'Invocar Criaturas II';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Invocar Criaturas I, mas invoca uma criatura da lista de 3º nível, 1d3 criaturas iguais da lista de 2º nível ou 1d4+1 criaturas iguais da lista de 1º nível.'
 WHERE ID = 618 AND MAGIA = 'Invocar Criaturas III';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia convoca uma criatura natural. Ela aparece onde você indicar e age na hora, no seu turno, atacando seus oponentes da melhor forma possível. Se puder se comunicar com ela, você pode mandá-la não atacar, atacar inimigos específicos ou fazer outras ações.' || char(10) || 'Uma criatura convocada não pode convocar nem conjurar outra criatura, nem usar habilidades de teletransporte ou de viagem planar. Não é possível convocar criaturas num ambiente que não as suporte.' || char(10) || 'A magia traz uma das criaturas da lista de 1º nível da tabela de Convocar Aliado da Natureza. Você escolhe o tipo de criatura e pode mudar a escolha a cada conjuração. Todas as criaturas da tabela são neutras, salvo indicação.'
 WHERE ID = 625 AND MAGIA = 'Convocar Aliado da Natureza I';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Convocar Aliado da Natureza I, mas convoca uma criatura de 2º nível ou 1d3 criaturas iguais de 1º nível.'
 WHERE ID = 626 AND MAGIA = 'Convocar Aliado da Natureza II';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Como Convocar Aliado da Natureza I, mas convoca uma criatura de 3º nível, 1d3 criaturas iguais de 2º nível ou 1d4+1 criaturas iguais de 1º nível.' || char(10) || 'Ao convocar uma criatura do ar, caótica, da terra, maligna, do fogo, boa, leal ou da água, a magia passa a ser desse tipo.'
 WHERE ID = 627 AND MAGIA = 'Convocar Aliado da Natureza III';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você invoca um enxame de morcegos, ratos ou aranhas (à sua escolha), que ataca todas as outras criaturas na área dele (você pode invocá-lo de modo que divida a área com outras criaturas). Se não houver criaturas vivas na área, o enxame ataca ou persegue a criatura mais próxima como puder. O conjurador não controla o alvo nem a direção do enxame.' || char(10) || 'Componente Material: Um quadrado de pano vermelho (somente conjuradores arcanos).'
 WHERE ID = 634 AND MAGIA = 'Invocar Enxame';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você cria ao seu redor uma esfera de energia imóvel e opaca, da cor que quiser. Metade da esfera fica acima do chão, e o hemisfério inferior atravessa o solo. Até nove outras criaturas Médias cabem no campo com você e podem entrar e sair à vontade sem danificá-lo, mas, se você sair da cabana, a magia termina.' || char(10) || 'A temperatura dentro da cabana é de 21 °C se a temperatura externa estiver entre -18 °C e 38 °C; abaixo ou acima disso, a temperatura interna cai ou sobe grau a grau. A cabana protege contra o tempo, como chuva, poeira e tempestades de areia, e resiste a qualquer vento menor que um furacão; um furacão (120 km/h ou mais) a destrói.' || char(10) || 'O interior é um hemisfério, que você pode iluminar fracamente ou apagar com uma ordem. O campo é opaco por fora, mas transparente por dentro. Projéteis, armas e a maioria dos efeitos de magia atravessam a cabana sem afetá-la, mas os ocupantes não podem ser vistos de fora (têm camuflagem total).' || char(10) || 'Componente Material: Uma pequena conta de cristal, que se despedaça quando a duração acaba ou a cabana é dissipada.'
 WHERE ID = 656 AND MAGIA = 'Cabana';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Esta magia dá à criatura tocada a capacidade de falar e entender o idioma de qualquer criatura inteligente, seja uma língua racial ou um dialeto regional. O alvo só fala um idioma por vez, mas pode entender vários. A magia não permite falar com criaturas que não falam. O alvo se faz entender até onde a voz alcança, e a magia não predispõe nenhuma criatura a favor dele.' || char(10) || 'Idiomas pode se tornar permanente com a magia Permanência.' || char(10) || 'Componente Material: Um pequeno modelo de argila de um zigurate, que se despedaça quando o componente verbal é pronunciado (somente conjuradores arcanos).'
 WHERE ID = 657 AND MAGIA = 'Idiomas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você canaliza energia negativa pelo toque e fatiga o alvo. Precisa acertar um ataque de toque.' || char(10) || 'O alvo fica fatigado na hora, pela duração da magia.' || char(10) || 'A magia não afeta uma criatura já fatigada. Ao contrário da fadiga normal, o efeito termina assim que a duração da magia acaba.' || char(10) || 'Componente Material: Uma gota de suor.'
 WHERE ID = 658 AND MAGIA = 'Toque da Fadiga';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Com um toque, você reduz as faculdades mentais do alvo. Seu ataque de toque corpo a corpo bem-sucedido aplica uma penalidade de 1d6 na Inteligência, na Sabedoria e no Carisma do alvo, que não pode reduzir nenhum desses valores abaixo de 1.' || char(10) || 'O efeito pode impedir o alvo de conjurar algumas ou todas as magias, se o valor de habilidade necessário cair abaixo do mínimo exigido para conjurar magias daquele nível.'
 WHERE ID = 659 AND MAGIA = 'Toque da Idiotice';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Com esta magia, você assume a forma de uma árvore ou arbusto vivo Grande, ou de um tronco morto Grande com poucos galhos. Nem a inspeção mais atenta revela que a árvore é, na verdade, uma criatura disfarçada por magia: para todos os testes normais, você é uma árvore ou arbusto, embora Detectar Magia revele uma transmutação fraca nela. Na forma de árvore, você observa tudo ao redor como na forma normal, e seus pontos de vida e bônus de resistência não mudam. Recebe +10 de bônus de armadura natural na CA, mas tem Destreza efetiva 0 e deslocamento 0, e fica imune a sucessos decisivos. Toda a roupa e o equipamento que carrega ou veste mudam com você.' || char(10) || 'Você pode encerrar a magia como ação livre (em vez de ação padrão).'
 WHERE ID = 666 AND MAGIA = 'Forma de Árvore';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você recebe uma intuição temporária do futuro imediato no seu próximo ataque: a próxima jogada de ataque (se feita antes do fim da próxima rodada) recebe +20 de bônus de intuição. Além disso, você não sofre a chance de falha contra alvos com camuflagem.' || char(10) || 'Foco: Uma pequena réplica de madeira de um alvo de arco e flecha.'
 WHERE ID = 670 AND MAGIA = 'Golpe Certeiro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Tendência Indetectável esconde a tendência de um objeto ou criatura de todas as formas de adivinhação.'
 WHERE ID = 671 AND MAGIA = 'Tendência Indetectável';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Um servo invisível é uma força invisível, sem mente e sem forma, que faz tarefas simples sob suas ordens. Pode correr e buscar coisas, abrir portas emperradas que não estejam presas, segurar cadeiras, limpar e remendar. Faz uma atividade por vez, mas a repete quantas vezes você mandar, enquanto você estiver no alcance. Só abre portas, gavetas, tampas e afins normais. Tem Força efetiva 2 (ergue 10 kg ou arrasta 50 kg). Pode disparar armadilhas, mas só exerce 10 kg de força, o que não basta para certas placas de pressão e outros mecanismos. Não faz tarefas que exijam teste de perícia com CD acima de 10 ou com perícias que não podem ser usadas sem treino. Tem deslocamento de 4,5 m.' || char(10) || 'O servo não pode atacar de forma nenhuma e nunca faz jogadas de ataque. Não pode ser morto, mas se dissipa se sofrer 6 pontos de dano de ataques de área (não faz testes de resistência). Se você tentar mandá-lo além do alcance (medido da sua posição atual), ele deixa de existir.' || char(10) || 'Componente Material: Um pedaço de barbante e um pedaço de madeira.'
 WHERE ID = 675 AND MAGIA = 'Servo Invisível';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você precisa acertar um ataque de toque corpo a corpo. O toque causa 1d6 pontos de dano a cada dois níveis de conjurador (máximo 10d6), e você recebe pontos de vida temporários iguais ao dano causado, até o máximo dos pontos de vida atuais do alvo +10 (o bastante para matá-lo). Os pontos de vida temporários somem 1 hora depois.'
 WHERE ID = 676 AND MAGIA = 'Toque Vampírico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você faz sua voz (ou qualquer som que consiga fazer com a voz) parecer vir de outro lugar, em qualquer idioma que conheça. Quem ouve o som e passa no teste de resistência o reconhece como ilusório (mas continua ouvindo).' || char(10) || 'Foco: Um pergaminho enrolado em forma de cone pequeno.'
 WHERE ID = 678 AND MAGIA = 'Ventriloquismo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'O alvo recebe 1 ponto de vida temporário.'
 WHERE ID = 679 AND MAGIA = 'Virtude';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você faz a madeira entortar e empenar, destruindo para sempre a retidão, a forma e a resistência dela. Uma porta empenada se abre (ou emperra, à sua escolha, exigindo um teste de Força para abrir). Um barco ou navio começa a fazer água. Armas de ataque à distância empenadas ficam inúteis; uma arma corpo a corpo empenada impõe -4 nas jogadas de ataque.' || char(10) || 'Você empena um objeto Pequeno ou menor (ou equivalente) por nível de conjurador. Um objeto Médio conta como dois Pequenos, um Grande como quatro, um Enorme como oito, um Imenso como dezesseis e um Colossal como trinta e dois.' || char(10) || 'Você também pode desempenar madeira com esta magia, endireitando a madeira empenada por ela ou por outros meios. Tornar Inteiro, por outro lado, não conserta um item empenado.' || char(10) || 'Você pode combinar várias conjurações seguidas para empenar (ou desempenar) um objeto grande demais para uma só.' || char(10) || 'Até ficar completamente empenado, o objeto não sofre efeitos negativos.'
 WHERE ID = 688 AND MAGIA = 'Entortar Madeira';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'As criaturas transmutadas respiram debaixo d''água livremente. Divida a duração igualmente entre todas as criaturas tocadas.' || char(10) || 'A magia não as impede de respirar ar.'
 WHERE ID = 689 AND MAGIA = 'Respirar na Água';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'As criaturas transmutadas pisam em qualquer líquido como se fosse chão firme. Lama, óleo, neve, areia movediça, água corrente, gelo e até lava são atravessados facilmente, porque os pés dos alvos flutuam a poucos centímetros da superfície (quem atravessa lava derretida ainda sofre dano pelo calor). Os alvos podem andar, correr, fazer investidas ou se mover de outro modo sobre a superfície como em chão normal.' || char(10) || 'Se a magia for conjurada debaixo d''água (ou com os alvos parcial ou totalmente submersos no líquido), eles sobem para a superfície a 18 m por rodada até poderem ficar de pé sobre ela.'
 WHERE ID = 690 AND MAGIA = 'Caminhar sobre as Águas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Teia cria uma massa de fios fortes e pegajosos, em várias camadas, que prende quem fica preso neles. Os fios são parecidos com teias de aranha, mas muito maiores e mais resistentes, e precisam estar ancorados em dois ou mais pontos sólidos e opostos; senão, a teia desaba sobre si mesma e some. As criaturas presas na teia ficam enredadas nas fibras grudentas. Atacar uma criatura na teia não enreda quem ataca.' || char(10) || 'Quem estiver na área quando a magia é conjurada faz um teste de Reflexos. Se passar, fica enredado, mas pode se mover, com mais dificuldade que o normal (veja abaixo). Se falhar, fica enredado e não pode sair do lugar, mas se solta gastando 1 rodada e passando num teste de Força (CD 20) ou de Arte da Fuga (CD 25). Solta (pelo teste de Reflexos inicial ou por um teste de Força ou Arte da Fuga depois), a criatura continua enredada, mas pode atravessar a teia muito devagar: cada rodada dedicada ao movimento permite um novo teste de Força ou de Arte da Fuga, e a criatura se move 1,5 m para cada 5 pontos inteiros acima de 10 no resultado.' || char(10) || 'Pelo menos 1,5 m de teia entre você e um oponente dá cobertura; pelo menos 6 m dão cobertura total.' || char(10) || 'Os fios são inflamáveis: uma espada flamejante mágica os corta tão fácil quanto uma mão afasta teias de aranha. Qualquer fogo incendeia a teia e queima 1,5 m quadrado por rodada, e todas as criaturas na teia em chamas sofrem 2d4 pontos de dano de fogo.' || char(10) || 'Teia pode se tornar permanente com a magia Permanência; uma teia permanente danificada (mas não destruída) se refaz em 10 minutos.' || char(10) || 'Componente Material: Um pedaço de teia de aranha.'
 WHERE ID = 693 AND MAGIA = 'Teia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Você envia uma mensagem ou um som pelo vento até um lugar indicado, que você conheça e esteja no alcance, desde que o vento ache um caminho até lá. O sussurro é suave e despercebido como uma brisa até chegar ao destino, onde entrega a mensagem sussurrada ou outro som, haja ou não alguém para ouvir. Depois, o vento se dissipa.' || char(10) || 'Você pode preparar a magia para levar uma mensagem de até vinte e cinco palavras, entregar outros sons por 1 rodada ou só parecer um leve movimento do ar. Também pode fazer o vento viajar tão devagar quanto 1,5 km por hora ou tão depressa quanto 1,5 km a cada 10 minutos.' || char(10) || 'Ao chegar ao destino, o vento rodopia e fica no lugar até entregar a mensagem. Como Boca Encantada, não pode pronunciar componentes verbais, usar palavras de comando nem ativar efeitos mágicos.'
 WHERE ID = 696 AND MAGIA = 'Sussurro no Vento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Uma cortina vertical e invisível de vento surge, com 60 cm de espessura e força considerável: uma rajada rugindo capaz de levar qualquer ave menor que uma águia ou arrancar papéis e materiais parecidos de mãos desavisadas (um teste de Reflexos permite segurar o objeto). Criaturas voadoras Miúdas e Pequenas não atravessam a barreira. Materiais soltos e roupas de tecido voam para cima ao entrar no vento. Flechas e virotes são desviados para cima e erram; qualquer outra arma de ataque à distância normal que atravesse a muralha tem 30% de chance de falha (pedras arremessadas por gigantes, projéteis de máquinas de cerco e outras armas de ataque à distância maciças não são afetados). Gases, a maioria dos sopros gasosos e criaturas em forma gasosa não atravessam a muralha (que não é barreira para criaturas incorpóreas).' || char(10) || 'A muralha precisa ser vertical, mas você pode moldá-la em qualquer caminho contínuo ao longo do chão, inclusive em cilindro ou quadrado, para cercar pontos específicos.' || char(10) || 'Componente Material: Um leque minúsculo e uma pena de origem exótica (somente conjuradores arcanos).'
 WHERE ID = 698 AND MAGIA = 'Muralha de Vento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'Moldar Madeira permite dar a um pedaço de madeira existente qualquer forma que lhe sirva. Dá para fazer cofres, portas e afins rústicos, mas não detalhes finos. Formas com partes móveis têm 30% de chance de simplesmente não funcionar.'
 WHERE ID = 700 AND MAGIA = 'Moldar Madeira';
INSERT INTO textos_guarda VALUES (changes());

UPDATE magias SET DESCRICAO = 'As criaturas na área da emanação (ou que entram nela) não conseguem dizer mentiras deliberadas e intencionais. Cada criatura que pode ser afetada faz um teste de resistência para evitar os efeitos quando a magia é conjurada ou quando entra na área pela primeira vez. As criaturas afetadas sabem do encantamento, então podem evitar responder perguntas a que normalmente responderiam com mentiras, ou ser evasivas, desde que não passem dos limites da verdade. Quem sai da área volta a falar o que quiser.'
 WHERE ID = 704 AND MAGIA = 'Zona da Verdade';
INSERT INTO textos_guarda VALUES (changes());

DROP TABLE textos_guarda;
